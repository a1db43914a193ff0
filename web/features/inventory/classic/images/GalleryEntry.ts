/** A saved product picture; only one with a storage key can be removed. */
export interface GalleryEntry {
  url: string;
  key?: string;
}
