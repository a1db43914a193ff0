import { useEffect, useState } from 'react';
import type { SiteProduct } from '../model/catalog';
import { formatPriceInput, parsePriceInput } from '../model/sitePricing';

interface PriceCellProps {
  product: SiteProduct;
  field: 'priceOverride' | 'compareAtPrice';
  placeholder: string;
  disabled: boolean;
  commit: (value: number | null) => void;
  error: (message: string) => void;
}

/** A site price typed in place: committed on leaving the field, an invalid entry reported and put back. */
export function PriceCell({ product, field, placeholder, disabled, commit, error }: PriceCellProps) {
  const stored = product[field];
  const [text, setText] = useState(formatPriceInput(stored));
  useEffect(() => setText(formatPriceInput(stored)), [stored]);
  const label = `${field === 'priceOverride' ? 'Site price' : 'Compare-at price'} for ${product.title}`;
  const leave = () => {
    if (text === formatPriceInput(stored)) return;
    const parsed = parsePriceInput(text);
    if (!parsed.ok) {
      error(parsed.error);
      setText(formatPriceInput(stored));
      return;
    }
    if (parsed.value !== stored) commit(parsed.value);
  };
  return (
    <input
      className="price-cell"
      inputMode="decimal"
      aria-label={label}
      placeholder={placeholder}
      disabled={disabled}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={leave}
      onKeyDown={(event) => {
        if (event.key === 'Enter') event.currentTarget.blur();
        if (event.key === 'Escape') setText(formatPriceInput(stored));
      }}
    />
  );
}
