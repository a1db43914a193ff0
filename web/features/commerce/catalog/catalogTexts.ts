export type BulkAction = 'publish' | 'hide' | 'follow';

/** "3 products follow their category again.", "1 product hidden." */
export function bulkNotice(action: BulkAction, count: number): string {
  if (action === 'follow') return `${count} ${count === 1 ? 'product follows' : 'products follow'} their category again.`;
  return `${count} ${count === 1 ? 'product' : 'products'} ${action === 'publish' ? 'published' : 'hidden'}.`;
}

/** A typed count as a whole number from min to max; an empty or non-numeric entry gives min. */
export function wholeInRange(text: string, min: number, max: number): number {
  const value = Number(text);
  if (text.trim() === '' || !Number.isFinite(value)) return min;
  return Math.min(max, Math.max(min, Math.round(value)));
}

/** A price formatter for the site; "$" and two decimals when the runtime refuses its locale or currency. */
export function sitePriceFormat(locale: string | undefined, currency: string | undefined): (value: number) => string {
  try {
    const format = new Intl.NumberFormat(locale || 'en-US', { style: 'currency', currency: currency || 'USD' });
    return (value) => format.format(value);
  } catch {
    return (value) => `$${value.toFixed(2)}`;
  }
}

export const CATALOG_PAGE_SIZE = 25;

export const CATALOG_SORT_OPTIONS = [
  { value: 'name', label: 'Name' },
  { value: 'published', label: 'Published first' },
  { value: 'price_asc', label: 'Price: low to high' },
  { value: 'price_desc', label: 'Price: high to low' },
  { value: 'newest', label: 'Newest' },
];
