import type { StorefrontSectionType } from '../../storefront/model/sections';

export const SECTION_CATALOG: Readonly<Record<StorefrontSectionType, { label: string; description: string }>> = {
  hero: { label: 'Hero', description: 'Headline, supporting text, image and up to two buttons.' },
  featured_collections: { label: 'Collections', description: 'Category cards, all visible ones or a hand-picked set.' },
  featured_products: { label: 'Products', description: 'A product grid: featured picks, newest arrivals or one category.' },
  banner: { label: 'Banner', description: 'A promotional strip with a title, text and a button.' },
  testimonials: { label: 'Testimonials', description: 'Customer quotes with name and role.' },
  rich_text: { label: 'Text', description: 'Free-form paragraphs with an optional title.' },
  contact: { label: 'Contact', description: 'Email, phone and address from the site settings.' },
};

/** The order of the Add section menu. */
export const SECTION_MENU_ORDER: readonly StorefrontSectionType[] = ['hero', 'featured_products', 'featured_collections', 'banner', 'rich_text', 'testimonials', 'contact'];
