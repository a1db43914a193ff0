import { stockStatusLabel } from '../model/stockStatusLabel';
import type { StockStatus } from '../model/StockStatus';

export function StockStatusBadge({ status }: { status: StockStatus }) {
  return (
    <span className={`inventory-status inventory-status--${status.toLowerCase().replace(/ /g, '-')}`}>
      <i />
      {stockStatusLabel(status)}
    </span>
  );
}
