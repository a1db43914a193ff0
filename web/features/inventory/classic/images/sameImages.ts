import type { GalleryEntry } from './GalleryEntry';

/** True when both lists hold the same pictures with the same keys in the same order. */
export function sameImages(a: GalleryEntry[], b: GalleryEntry[]): boolean {
  return a.length === b.length && a.every((entry, index) => entry.url === b[index].url && entry.key === b[index].key);
}
