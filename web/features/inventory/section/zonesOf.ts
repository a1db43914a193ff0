import type { Product } from '../model/Product';

/** First characters of the page's shelves, in order of appearance. */
export function zonesOf(items: readonly Product[]): string[] {
  const zones = new Set<string>();
  for (const item of items) {
    const shelf = item.location.trim();
    if (shelf) zones.add(shelf[0]);
  }
  return [...zones];
}
