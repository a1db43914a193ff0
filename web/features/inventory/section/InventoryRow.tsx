import { Boxes, Eye, EllipsisVertical, Truck } from 'lucide-react';
import { memo } from 'react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { formatProductDay } from '../model/formatProductDay';
import { formatUpdatedAt } from '../model/formatUpdatedAt';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import type { Product } from '../model/Product';
import { StockStatusBadge } from './StockStatusBadge';

function Amount({ value, noneTitle, title }: { value?: number; noneTitle: string; title: string }) {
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

export interface InventoryRowProps {
  item: Product;
  inTransit: number;
  menuOpen: boolean;
  onOpen: (sku: string) => void;
  onMenu: (sku: string, button: HTMLButtonElement) => void;
}

/** Memoised so typing in the search does not re-render the page's rows. */
export const InventoryRow = memo(function InventoryRow({ item, inTransit, menuOpen, onOpen, onMenu }: InventoryRowProps) {
  const { t } = useT('inventory');
  const shelf = item.location.trim();
  return (
    <tr className="inventory-clickable" onClick={() => onOpen(item.sku)}>
      <td>
        <span className="inventory-product-cell">
          <span className="product-thumb">
            <ImageWithFallback src={item.imageUrl} fallback={<Boxes size={18} aria-hidden="true" />} />
          </span>
          <span>
            <strong>{item.name}</strong>
            <small className="mono">{item.sku}</small>
          </span>
        </span>
      </td>
      <td>{item.category}</td>
      <td className="inventory-num">
        <strong>{item.quantity}</strong>
      </td>
      <td className="inventory-num">
        <Amount value={item.unitPrice} noneTitle={t('table.noPrice')} title={t('table.sellingPrice')} />
      </td>
      <td className="inventory-num">
        <Amount value={item.cost} noneTitle={t('table.noCost')} title={t('table.costPaid')} />
      </td>
      <td>
        {inTransit > 0 ? (
          <span className="transit-count" title={t('table.heldInTransit')}>
            <Truck size={14} aria-hidden="true" />
            {inTransit}
          </span>
        ) : (
          <span className="transit-count transit-count--none">—</span>
        )}
      </td>
      <td className="mono">
        {shelf || (
          <span className="inventory-cost--none" title={t('table.noShelf')}>
            —
          </span>
        )}
      </td>
      <td>
        <StockStatusBadge status={item.status} />
      </td>
      <td title={formatUpdatedAt(item.updatedAt)}>{item.updatedAt ? formatProductDay(item.updatedAt) : '—'}</td>
      <td className="inventory-actions-column" onClick={(event) => event.stopPropagation()}>
        <div className="inventory-row-actions">
          <button type="button" className="inventory-view" onClick={() => onOpen(item.sku)}>
            <Eye size={15} aria-hidden="true" />
            {t('table.view')}
          </button>
          <button
            type="button"
            className="row-action"
            aria-label={t('table.moreActions', { name: item.name })}
            aria-haspopup="menu"
            aria-expanded={menuOpen}
            onClick={(event) => onMenu(item.sku, event.currentTarget)}
          >
            <EllipsisVertical size={16} aria-hidden="true" />
          </button>
        </div>
      </td>
    </tr>
  );
});
