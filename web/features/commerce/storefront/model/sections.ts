import { type CallToAction, parseCallToAction } from './links';
import { isObject, listOf, nonEmptyText, textOrNull } from './raw';
import type { JsonObject } from '../../model/Site';

export const SECTION_TYPES = ['hero', 'featured_collections', 'featured_products', 'banner', 'testimonials', 'rich_text', 'contact'] as const;
export type StorefrontSectionType = (typeof SECTION_TYPES)[number];

export type SectionAlign = 'left' | 'center';

export interface HeroSection {
  id: string;
  type: 'hero';
  title: string;
  eyebrow: string | null;
  subtitle: string | null;
  image_url: string | null;
  primary_cta: CallToAction | null;
  secondary_cta: CallToAction | null;
  align: SectionAlign;
}

export interface FeaturedCollectionsSection {
  id: string;
  type: 'featured_collections';
  title: string | null;
  category_ids: string[];
  limit: number;
}

export type FeaturedProductsSource = 'featured' | 'newest' | 'category' | 'collection';

export interface FeaturedProductsSection {
  id: string;
  type: 'featured_products';
  title: string | null;
  source: FeaturedProductsSource;
  category_id: string | null;
  collection_slug: string | null;
  limit: number;
}

export interface BannerSection {
  id: string;
  type: 'banner';
  title: string;
  text: string | null;
  image_url: string | null;
  cta: CallToAction | null;
  style: 'primary' | 'soft' | 'dark';
}

export interface Testimonial {
  quote: string;
  author: string;
  role: string | null;
  avatar_url: string | null;
}

export interface TestimonialsSection {
  id: string;
  type: 'testimonials';
  title: string | null;
  items: Testimonial[];
}

export interface RichTextSection {
  id: string;
  type: 'rich_text';
  title: string | null;
  body: string;
  align: SectionAlign;
}

export interface ContactSection {
  id: string;
  type: 'contact';
  title: string | null;
  text: string | null;
  show_email: boolean;
  show_phone: boolean;
  show_address: boolean;
}

export type StorefrontSection =
  | HeroSection
  | FeaturedCollectionsSection
  | FeaturedProductsSection
  | BannerSection
  | TestimonialsSection
  | RichTextSection
  | ContactSection;

const numberOr = (value: unknown, fallback: number) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);
const alignOf = (value: unknown): SectionAlign => (value === 'center' ? 'center' : 'left');
const shownUnlessFalse = (value: unknown) => value !== false;

function parseTestimonial(raw: unknown): Testimonial | null {
  if (!isObject(raw)) return null;
  const quote = nonEmptyText(raw.quote);
  const author = nonEmptyText(raw.author);
  return quote && author ? { quote, author, role: textOrNull(raw.role), avatar_url: textOrNull(raw.avatar_url) } : null;
}

function featuredSource(raw: JsonObject): FeaturedProductsSource {
  const source = raw.source;
  if (source === 'newest' || source === 'category') return source;
  return source === 'collection' && nonEmptyText(raw.collection_slug) ? 'collection' : 'featured';
}

type Parser = (id: string, raw: JsonObject) => StorefrontSection | null;

const PARSERS: Readonly<Record<StorefrontSectionType, Parser>> = {
  hero: (id, raw) => {
    const title = nonEmptyText(raw.title);
    if (!title) return null;
    return {
      id,
      type: 'hero',
      title,
      eyebrow: textOrNull(raw.eyebrow),
      subtitle: textOrNull(raw.subtitle),
      image_url: textOrNull(raw.image_url),
      primary_cta: parseCallToAction(raw.primary_cta),
      secondary_cta: parseCallToAction(raw.secondary_cta),
      align: alignOf(raw.align),
    };
  },
  featured_collections: (id, raw) => ({
    id,
    type: 'featured_collections',
    title: textOrNull(raw.title),
    category_ids: listOf(raw.category_ids).filter((entry): entry is string => typeof entry === 'string'),
    limit: numberOr(raw.limit, 6),
  }),
  featured_products: (id, raw) => ({
    id,
    type: 'featured_products',
    title: textOrNull(raw.title),
    source: featuredSource(raw),
    category_id: textOrNull(raw.category_id),
    collection_slug: textOrNull(raw.collection_slug),
    limit: numberOr(raw.limit, 8),
  }),
  banner: (id, raw) => {
    const title = nonEmptyText(raw.title);
    if (!title) return null;
    const style = raw.style === 'soft' || raw.style === 'dark' ? raw.style : 'primary';
    return { id, type: 'banner', title, text: textOrNull(raw.text), image_url: textOrNull(raw.image_url), cta: parseCallToAction(raw.cta), style };
  },
  testimonials: (id, raw) => {
    const items = listOf(raw.items)
      .map(parseTestimonial)
      .filter((item): item is Testimonial => item !== null);
    return items.length ? { id, type: 'testimonials', title: textOrNull(raw.title), items } : null;
  },
  rich_text: (id, raw) => {
    const body = nonEmptyText(raw.body);
    return body ? { id, type: 'rich_text', title: textOrNull(raw.title), body, align: alignOf(raw.align) } : null;
  },
  contact: (id, raw) => ({
    id,
    type: 'contact',
    title: textOrNull(raw.title),
    text: textOrNull(raw.text),
    show_email: shownUnlessFalse(raw.show_email),
    show_phone: shownUnlessFalse(raw.show_phone),
    show_address: shownUnlessFalse(raw.show_address),
  }),
};

export function parseStorefrontSection(raw: unknown): StorefrontSection | null {
  if (!isObject(raw) || typeof raw.id !== 'string' || !(SECTION_TYPES as readonly unknown[]).includes(raw.type)) return null;
  return PARSERS[raw.type as StorefrontSectionType](raw.id, raw);
}
