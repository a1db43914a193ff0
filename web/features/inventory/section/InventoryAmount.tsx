import { usdFormatter } from '../../../core/suite/usdFormatter';

/** A price or cost, or a dash that says why there is none. */
export function InventoryAmount({ value, noneTitle, title }: { value?: number; noneTitle: string; title: string }) {
  if (value === undefined || value === null) {
    return (
      <span className="inventory-cost--none" title={noneTitle}>
        —
      </span>
    );
  }
  return (
    <span className="inventory-cost" title={title}>
      {usdFormatter.format(value)}
    </span>
  );
}
