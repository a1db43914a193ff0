import { useT } from '../../../core/i18n/useT';
import type { ProductSort } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { SortColumn } from './inventorySorts';
import { InventoryRow } from './InventoryRow';
import { SortHeader } from './SortHeader';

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
  const header = (column: SortColumn, key: string, numeric?: boolean) => (
    <SortHeader column={column} label={t(key)} sort={sort} numeric={numeric} onSort={onSort} />
  );
  return (
    <div className="table-wrap">
      <table className="inventory-table">
        <thead>
          <tr>
            {header('name', 'table.product')}
            {header('category', 'table.category')}
            {header('quantity', 'table.available', true)}
            {header('price', 'table.price', true)}
            {header('cost', 'table.cost', true)}
            <th>{t('table.inTransit')}</th>
            <th className="mono">{t('table.shelf')}</th>
            <th>{t('table.status')}</th>
            {header('updated', 'table.updated')}
            <th className="inventory-actions-column">{t('table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {items.map((item) => (
            <InventoryRow
              key={item.sku}
              item={item}
              inTransit={inTransitOf(item)}
              menuOpen={menuSku === item.sku}
              onOpen={onOpen}
              onMenu={onMenu}
            />
          ))}
        </tbody>
      </table>
    </div>
  );
}
