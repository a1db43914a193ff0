import type { SiteProduct } from './catalog';

export function publishStateText(product: Pick<SiteProduct, 'publishedOverride' | 'categoryVisible'>): string {
  if (product.publishedOverride === true) return product.categoryVisible ? 'Published' : 'Published from a hidden category';
  if (product.publishedOverride === false) return 'Hidden for this site';
  return product.categoryVisible ? 'Published with its category' : 'Hidden with its category';
}

/** The whole-number discount a compare-at price shows, or null without one above the price. */
export function discountPercent(product: Pick<SiteProduct, 'compareAtPrice' | 'effectivePrice'>): number | null {
  const { compareAtPrice, effectivePrice } = product;
  if (compareAtPrice === null || compareAtPrice <= effectivePrice) return null;
  return Math.round(((compareAtPrice - effectivePrice) / compareAtPrice) * 100);
}

export type PriceInput = { ok: true; value: number | null } | { ok: false; error: string };

/** Typed price text: the first "," is the decimal point; empty is no price. */
export function parsePriceInput(text: string): PriceInput {
  const trimmed = text.trim();
  if (!trimmed) return { ok: true, value: null };
  const normalized = trimmed.replace(',', '.');
  const value = Number(normalized);
  if (!/^-?\d*\.?\d*$/.test(normalized) || !Number.isFinite(value)) return { ok: false, error: 'Enter a number.' };
  if (value < 0) return { ok: false, error: 'Prices cannot be negative.' };
  const decimals = normalized.split('.')[1] ?? '';
  if (decimals.length > 2) return { ok: false, error: 'Use at most two decimals.' };
  return { ok: true, value: Math.round(value * 100) / 100 };
}

export const formatPriceInput = (value: number | null): string => (value === null ? '' : value.toFixed(2));
