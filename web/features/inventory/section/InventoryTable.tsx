import { useT } from '../../../core/i18n/useT';
import { SortHeader } from '../../../core/ui/SortHeader';
import type { ProductSort } from '../api/ProductsService';
import type { Product } from '../model/Product';
import { sortDirection, type SortColumn } from './inventorySorts';
import { InventoryRow } from './InventoryRow';

const SORT_CLASSES = { button: 'inventory-sort', idle: 'inventory-sort-idle' };
const NUMBER_SORT_CLASSES = { ...SORT_CLASSES, header: 'inventory-num' };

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
    <SortHeader
      label={t(key)}
      direction={sortDirection(sort, column)}
      classes={numeric ? NUMBER_SORT_CLASSES : SORT_CLASSES}
      onSort={() => onSort(column)}
    />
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
