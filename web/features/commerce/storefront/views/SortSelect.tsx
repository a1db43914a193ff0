import { useId } from 'react';
import type { ProductSort } from '../api/StorefrontService';

export const SORT_OPTIONS: readonly { value: ProductSort; label: string }[] = [
  { value: 'featured', label: 'Featured' },
  { value: 'newest', label: 'Newest' },
  { value: 'price_asc', label: 'Price: low to high' },
  { value: 'price_desc', label: 'Price: high to low' },
  { value: 'name', label: 'Name A–Z' },
];

export function SortSelect({ value, onChange }: { value: ProductSort; onChange(sort: ProductSort): void }) {
  const id = useId();
  return (
    <span className="sf-sort">
      <label htmlFor={id} className="sf-visually-hidden">
        Sort by
      </label>
      <select id={id} className="sf-select" value={value} onChange={(event) => onChange(event.target.value as ProductSort)}>
        {SORT_OPTIONS.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </span>
  );
}
