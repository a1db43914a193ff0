import { isObject, listOf, nonEmptyText } from './raw';
import { type StorefrontSection, parseStorefrontSection } from './sections';

export interface StorefrontContentPage {
  id: string;
  slug: string;
  title: string;
  kind: 'home' | 'standard';
  sections: StorefrontSection[];
}

export function parseStorefrontPages(raw: unknown): StorefrontContentPage[] {
  const taken = new Set<string>();
  const pages: StorefrontContentPage[] = [];
  for (const entry of listOf(raw)) {
    if (!isObject(entry)) continue;
    const id = nonEmptyText(entry.id);
    const title = nonEmptyText(entry.title);
    if (!id || !title) continue;
    const storedSlug = typeof entry.slug === 'string' ? entry.slug : '';
    const kind = entry.kind === 'home' || storedSlug === '' ? 'home' : 'standard';
    const key = kind === 'home' ? '' : storedSlug;
    // The first page under a key wins, so there is at most one home page.
    if (taken.has(key)) continue;
    taken.add(key);
    const sections = listOf(entry.sections)
      .map(parseStorefrontSection)
      .filter((section): section is StorefrontSection => section !== null);
    pages.push({ id, slug: key, title, kind, sections });
  }
  return pages;
}

export const DEFAULT_STOREFRONT_PAGES: readonly StorefrontContentPage[] = [
  {
    id: 'home',
    slug: '',
    title: 'Home',
    kind: 'home',
    sections: [
      {
        id: 'hero',
        type: 'hero',
        // An empty title: the hero greets with the shop's name.
        title: '',
        eyebrow: null,
        subtitle: 'Browse our categories of professional equipment with live availability, detailed specs and photos of every item.',
        image_url: null,
        primary_cta: { label: 'Shop all products', link: { type: 'search', target: '' } },
        secondary_cta: null,
        align: 'left',
      },
      { id: 'collections', type: 'featured_collections', title: 'Shop by category', category_ids: [], limit: 12 },
      { id: 'featured', type: 'featured_products', title: 'Featured products', source: 'featured', category_id: null, collection_slug: null, limit: 8 },
      { id: 'newest', type: 'featured_products', title: 'New arrivals', source: 'newest', category_id: null, collection_slug: null, limit: 4 },
    ],
  },
];

/** The site's pages, or the fallback home page when none parses. */
export const storefrontPagesOf = (raw: unknown): readonly StorefrontContentPage[] => {
  const pages = parseStorefrontPages(raw);
  return pages.length ? pages : DEFAULT_STOREFRONT_PAGES;
};
