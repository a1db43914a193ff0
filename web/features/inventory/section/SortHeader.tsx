import { ArrowDown, ArrowUp, ArrowUpDown } from 'lucide-react';
import type { ProductSort } from '../api/ProductsService';
import { sortDirection, type SortColumn } from './inventorySorts';

export function SortHeader({
  column,
  label,
  sort,
  numeric,
  onSort,
}: {
  column: SortColumn;
  label: string;
  sort: ProductSort;
  numeric?: boolean;
  onSort: (column: SortColumn) => void;
}) {
  const direction = sortDirection(sort, column);
  const icon =
    direction === 'ascending' ? (
      <ArrowUp size={13} aria-hidden="true" />
    ) : direction === 'descending' ? (
      <ArrowDown size={13} aria-hidden="true" />
    ) : (
      <ArrowUpDown size={13} aria-hidden="true" className="inventory-sort-idle" />
    );
  return (
    <th aria-sort={direction} className={numeric ? 'inventory-num' : undefined}>
      <button type="button" className="inventory-sort" onClick={() => onSort(column)}>
        {label}
        {icon}
      </button>
    </th>
  );
}
