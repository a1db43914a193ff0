import type { StorefrontContentPage } from '../../storefront/model/pages';
import { RESERVED_PAGE_SLUGS } from './designLimits';

const MAX_SLUG = 63;
const edgeHyphens = /^-+|-+$/g;

/** A page address from any text: accents dropped, runs of other characters as one hyphen. */
export function toPageSlug(text: string): string {
  const slug = text
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(edgeHyphens, '');
  return slug.slice(0, MAX_SLUG).replace(/-+$/, '');
}

/** The title's address, numbered from -2 when taken by a page or kept by the storefront. */
export function uniquePageSlug(title: string, pages: readonly StorefrontContentPage[]): string {
  const base = toPageSlug(title) || 'page';
  const taken = new Set(pages.map((page) => page.slug));
  const free = (slug: string) => !taken.has(slug) && !RESERVED_PAGE_SLUGS.has(slug);
  if (free(base)) return base;
  for (let n = 2; ; n += 1) {
    const candidate = `${base}-${n}`;
    if (free(candidate)) return candidate;
  }
}
