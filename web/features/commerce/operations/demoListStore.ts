import { COMMERCE_KEYS } from '../api/commerceKeys';

/**
 * Writes a demo list whole; false when the web view's storage refuses it (full, or off), so the caller keeps
 * the list as it was instead of showing an item that the next start would not find.
 */
export function writeDemoList(key: string, list: readonly unknown[]): boolean {
  try {
    window.localStorage.setItem(key, JSON.stringify(list));
    return true;
  } catch {
    return false;
  }
}

export const DEMO_LIST_KEYS = { products: COMMERCE_KEYS.products, promotions: COMMERCE_KEYS.promotions, orders: COMMERCE_KEYS.orders } as const;

export const STORAGE_FULL_TEXT = "This device's storage is full, so it can't be saved. Try a smaller image or free some space.";

/** "QMH-" and a number from 5000 to 8999 that no product of the list has yet. */
export function drawProductId(taken: ReadonlySet<string>, random: () => number = Math.random): string {
  for (let attempt = 0; attempt < 10_000; attempt += 1) {
    const id = `QMH-${5000 + Math.floor(random() * 4000)}`;
    if (!taken.has(id)) return id;
  }
  // Every number of the range is taken: the next one past it.
  let number = 9000;
  while (taken.has(`QMH-${number}`)) number += 1;
  return `QMH-${number}`;
}
