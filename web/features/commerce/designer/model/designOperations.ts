import type { StorefrontLinkTarget, StorefrontLinkType } from '../../storefront/model/links';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { StorefrontSection, StorefrontSectionType } from '../../storefront/model/sections';
import { DESIGN_LIMITS } from './designLimits';
import { uniquePageSlug } from './pageSlugs';

const ID_CHARS = 6;

/** Six random base-36 characters; ids need only be unlikely to repeat within a site. */
function randomIdPart(): string {
  return Array.from(crypto.getRandomValues(new Uint32Array(ID_CHARS)), (value) => (value % 36).toString(36)).join('');
}

const sectionId = (type: StorefrontSectionType) => `${type.replace(/_/g, '-')}-${randomIdPart()}`;

/** A standard page with one text section, at a free address. */
export function createPage(title: string, pages: readonly StorefrontContentPage[]): StorefrontContentPage {
  const name = title.trim() || 'New page';
  return {
    id: `page-${randomIdPart()}`,
    slug: uniquePageSlug(name, pages),
    title: name.slice(0, DESIGN_LIMITS.shortTitle),
    kind: 'standard',
    sections: [{ id: `rich-text-${randomIdPart()}`, type: 'rich_text', title: name.slice(0, DESIGN_LIMITS.title), body: 'Write the content of this page here.', align: 'left' }],
  };
}

type SectionContent = { [T in StorefrontSectionType]: Omit<Extract<StorefrontSection, { type: T }>, 'id'> };

const STARTING_CONTENT: SectionContent = {
  hero: {
    type: 'hero',
    eyebrow: null,
    title: 'Your headline here',
    subtitle: 'One or two sentences on what makes this store worth shopping.',
    image_url: null,
    primary_cta: { label: 'Shop all products', link: { type: 'search', target: '' } },
    secondary_cta: null,
    align: 'left',
  },
  featured_collections: { type: 'featured_collections', title: 'Shop by category', category_ids: [], limit: 6 },
  featured_products: { type: 'featured_products', title: 'Featured products', source: 'featured', category_id: null, collection_slug: null, limit: 8 },
  banner: { type: 'banner', title: 'Announce something', text: 'Free pickup, a seasonal offer or a new arrival worth a shout.', cta: null, style: 'primary', image_url: null },
  testimonials: {
    type: 'testimonials',
    title: 'What customers say',
    items: [{ quote: 'Great service and exactly what we needed.', author: 'A happy customer', role: null, avatar_url: null }],
  },
  rich_text: { type: 'rich_text', title: null, body: 'Write your text here. Leave a blank line between paragraphs.', align: 'left' },
  contact: { type: 'contact', title: 'Get in touch', text: null, show_email: true, show_phone: true, show_address: true },
};

export function createSection(type: StorefrontSectionType): StorefrontSection {
  return { ...structuredClone(STARTING_CONTENT[type]), id: sectionId(type) } as StorefrontSection;
}

/** A deep copy under a fresh id. */
export function duplicateSection(section: StorefrontSection): StorefrontSection {
  return { ...structuredClone(section), id: sectionId(section.type) };
}

export const LINK_TYPE_OPTIONS: readonly { value: StorefrontLinkType; label: string }[] = [
  { value: 'home', label: 'Home page' },
  { value: 'page', label: 'Site page' },
  { value: 'category', label: 'Category' },
  { value: 'collection', label: 'Collection' },
  { value: 'search', label: 'All products / search' },
  { value: 'url', label: 'External URL' },
];

export function defaultLink(type: StorefrontLinkType): StorefrontLinkTarget {
  return { type, target: type === 'url' ? 'https://' : '' };
}
