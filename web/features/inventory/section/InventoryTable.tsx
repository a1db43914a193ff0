import { Boxes, Eye, EllipsisVertical, Truck } from 'lucide-react';
import { useCallback, useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import { countFormatter } from '../../../core/suite/countFormatter';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import type { ProductSort } from '../api/ProductsService';
import { formatProductDay } from '../model/formatProductDay';
import { formatUpdatedAt } from '../model/formatUpdatedAt';
import type { Product } from '../model/Product';
import { InventoryAmount } from './InventoryAmount';
import { sortDirection, type SortColumn } from './inventorySorts';
import { StockStatusBadge } from './StockStatusBadge';

const SORT_CLASSES = { button: 'inventory-sort', idle: 'inventory-sort-idle' };

// A search or another page replaces the 20 rows whole: keyed by their place, the rows keep their elements and
// only their contents change, instead of 20 rows being taken down and built again.
const rowByPlace = (_item: Product, index: number) => String(index);

export function InventoryTable({
  items,
  sort,
  menuSku,
  inTransitOf,
  onSort,
  onOpen,
  onMenu,
}: {
  items: Product[];
  sort: ProductSort;
  menuSku: string | null;
  inTransitOf: (product: Product) => number;
  onSort: (column: SortColumn) => void;
  onOpen: (sku: string) => void;
  onMenu: (sku: string, button: HTMLButtonElement) => void;
}) {
  const { t } = useT('inventory');
  // Memoised so typing in the search does not re-render the page's rows; the texts every row shows are looked up once.
  const columns = useMemo<SectionColumn<Product, SortColumn>[]>(() => {
    const text = {
      noPrice: t('table.noPrice'),
      sellingPrice: t('table.sellingPrice'),
      noCost: t('table.noCost'),
      costPaid: t('table.costPaid'),
      heldInTransit: t('table.heldInTransit'),
      noShelf: t('table.noShelf'),
      view: t('table.view'),
    };
    return [
      {
        key: 'product',
        header: t('table.product'),
        sortKey: 'name',
        cell: (item) => (
          <span className="inventory-product-cell">
            <span className="product-thumb">
              <ImageWithFallback src={item.imageUrl} fallback={<Boxes size={18} aria-hidden="true" />} />
            </span>
            <span>
              <strong>{item.name}</strong>
              <small className="mono">{item.sku}</small>
            </span>
          </span>
        ),
      },
      { key: 'category', header: t('table.category'), sortKey: 'category', cell: (item) => item.category },
      { key: 'available', header: t('table.available'), sortKey: 'quantity', className: 'inventory-num', cell: (item) => <strong>{countFormatter.format(item.quantity)}</strong> },
      {
        key: 'price',
        header: t('table.price'),
        sortKey: 'price',
        className: 'inventory-num',
        cell: (item) => <InventoryAmount value={item.unitPrice} noneTitle={text.noPrice} title={text.sellingPrice} />,
      },
      { key: 'cost', header: t('table.cost'), sortKey: 'cost', className: 'inventory-num', cell: (item) => <InventoryAmount value={item.cost} noneTitle={text.noCost} title={text.costPaid} /> },
      {
        key: 'inTransit',
        header: t('table.inTransit'),
        cell: (item) => {
          const inTransit = inTransitOf(item);
          return inTransit > 0 ? (
            <span className="transit-count" title={text.heldInTransit}>
              <Truck size={14} aria-hidden="true" />
              {inTransit}
            </span>
          ) : (
            <span className="transit-count transit-count--none">—</span>
          );
        },
      },
      {
        key: 'shelf',
        header: t('table.shelf'),
        className: 'mono',
        cell: (item) =>
          item.location.trim() || (
            <span className="inventory-cost--none" title={text.noShelf}>
              —
            </span>
          ),
      },
      { key: 'status', header: t('table.status'), cell: (item) => <StockStatusBadge status={item.status} /> },
      {
        key: 'updated',
        header: t('table.updated'),
        sortKey: 'updated',
        cellTitle: (item) => formatUpdatedAt(item.updatedAt),
        cell: (item) => (item.updatedAt ? formatProductDay(item.updatedAt) : '—'),
      },
      {
        key: 'actions',
        header: t('table.actions'),
        className: 'inventory-actions-column',
        actions: true,
        cell: (item) => (
          <div className="inventory-row-actions">
            <button type="button" className="inventory-view" onClick={() => onOpen(item.sku)}>
              <Eye size={15} aria-hidden="true" />
              {text.view}
            </button>
            <button
              type="button"
              className="row-action"
              aria-label={t('table.moreActions', { name: item.name })}
              aria-haspopup="menu"
              aria-expanded={menuSku === item.sku}
              onClick={(event) => onMenu(item.sku, event.currentTarget)}
            >
              <EllipsisVertical size={16} aria-hidden="true" />
            </button>
          </div>
        ),
      },
    ];
  }, [t, inTransitOf, menuSku, onOpen, onMenu]);
  const open = useCallback((item: Product) => onOpen(item.sku), [onOpen]);
  const sorting = { directionOf: (column: SortColumn) => sortDirection(sort, column), onSort, classes: SORT_CLASSES };
  return <SectionTable className="inventory-table" rowClassName="inventory-clickable" rows={items} columns={columns} rowKey={rowByPlace} sort={sorting} onActivate={open} />;
}
