import { toPageSlug } from '../model/pageSlugs';

/** The page address an entry in the address field stands for; runs of blanks become hyphens. */
export function slugFromAddressEntry(entry: string): string {
  return toPageSlug(entry.replace(/\s+/g, '-')) || entry.toLowerCase();
}

/** Whether the entry ends where the next word will start, so the field may show the coming hyphen. */
export const endsBetweenWords = (entry: string, slug: string) => slug !== '' && /[\s-]$/.test(entry) && slug === toPageSlug(slug);
