import type { StorefrontSection } from '../../storefront/model/sections';

const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;
const PRODUCT_SOURCE_LABELS = { newest: 'Newest', category: 'From a category' } as const;

/** The line under a section's label in the sections list. */
export function sectionSummary(section: StorefrontSection): string {
  switch (section.type) {
    case 'hero':
      return section.title.trim() ? section.title : 'Untitled hero';
    case 'featured_collections':
      return section.category_ids.length
        ? `${section.category_ids.length} selected ${section.category_ids.length === 1 ? 'category' : 'categories'}`
        : `All categories · up to ${section.limit ?? 6}`;
    case 'featured_products': {
      const source = section.source === 'newest' || section.source === 'category' ? PRODUCT_SOURCE_LABELS[section.source] : 'Featured';
      return `${source} · ${section.limit ?? 8} products`;
    }
    case 'banner':
      return section.title.trim() ? section.title : 'Untitled banner';
    case 'testimonials':
      return plural(section.items.length, 'quote', 'quotes');
    case 'rich_text': {
      if (section.title?.trim()) return section.title;
      const body = section.body.trim();
      return body ? body.slice(0, 60) : 'Empty text';
    }
    case 'contact':
      return section.title?.trim() ? section.title : 'Contact details';
  }
}
