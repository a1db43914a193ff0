import type { CatalogRecord } from './CatalogRecord';

export const MAX_CATALOG_IMAGES = 6;

/** The primary image, then the gallery: distinct non-empty URLs, at most `max`. */
export function collectCatalogImageUrls(record: CatalogRecord, max = MAX_CATALOG_IMAGES): string[] {
  const urls: string[] = [];
  for (const image of [record.primaryImage, ...record.gallery]) {
    if (urls.length >= max) break;
    const url = image?.full?.trim();
    if (url && !urls.includes(url)) urls.push(url);
  }
  return urls;
}
