import type { JsonObject } from '../../model/Site';
import type { CallToAction, NavItem, StorefrontLinkTarget } from '../../storefront/model/links';
import type { FooterColumn, StorefrontNavigation } from '../../storefront/model/navigation';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { StorefrontSection } from '../../storefront/model/sections';
import { COLOR_OVERRIDE_KEYS, type EditableDesign, type EditableTheme } from './editableDesign';

export interface SerializedSiteDesign {
  theme: JsonObject;
  pages: JsonObject[];
  navigation: JsonObject;
}

/** An object of the entries that hold a value, in their order: no key is written as null. */
const entries = (pairs: readonly (readonly [string, unknown])[]): JsonObject => {
  const out: JsonObject = {};
  for (const [key, value] of pairs) if (value !== undefined && value !== null) out[key] = value;
  return out;
};

/** Trimmed, or left out when that is empty. */
const optional = (text: string | null | undefined): string | undefined => {
  const trimmed = text?.trim();
  return trimmed ? trimmed : undefined;
};

const numberOr = (value: unknown, fallback: number) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);

export function serializeTheme(theme: EditableTheme): JsonObject {
  const overrides = entries(COLOR_OVERRIDE_KEYS.map((key) => [key, theme.colors[key]] as const));
  return entries([
    ['preset', theme.preset],
    ['primary', theme.primary.toLowerCase()],
    ['radius', theme.radius],
    ['header', theme.header],
    ['colors', Object.keys(overrides).length ? overrides : undefined],
    ['fonts', theme.fonts ? { heading: theme.fonts.heading, body: theme.fonts.body } : undefined],
    ['favicon_url', optional(theme.faviconUrl)],
  ]);
}

export function serializeLink(link: StorefrontLinkTarget): JsonObject {
  if (link.type === 'home') return { type: 'home' };
  // Search words are kept as typed: blanks may be what the shop wants to search.
  if (link.type === 'search') return { type: 'search', target: link.target ?? '' };
  return { type: link.type, target: (link.target ?? '').trim() };
}

const serializeButton = (button: CallToAction | null | undefined): JsonObject | undefined => {
  const label = button?.label.trim();
  return button && label ? { label, link: serializeLink(button.link) } : undefined;
};

const serializeNavItem = (item: NavItem): JsonObject => ({ label: item.label.trim(), link: serializeLink(item.link) });

export function serializeSection(section: StorefrontSection): JsonObject {
  const head = [
    ['id', section.id],
    ['type', section.type],
  ] as const;
  switch (section.type) {
    case 'hero':
      return entries([
        ...head,
        ['eyebrow', optional(section.eyebrow)],
        ['title', section.title.trim()],
        ['subtitle', optional(section.subtitle)],
        ['image_url', optional(section.image_url)],
        ['primary_cta', serializeButton(section.primary_cta)],
        ['secondary_cta', serializeButton(section.secondary_cta)],
        ['align', section.align ?? 'left'],
      ]);
    case 'featured_collections':
      return entries([...head, ['title', optional(section.title)], ['category_ids', [...(section.category_ids ?? [])]], ['limit', numberOr(section.limit, 6)]]);
    case 'featured_products': {
      const source = section.source ?? 'featured';
      return entries([
        ...head,
        ['title', optional(section.title)],
        ['source', source],
        ['category_id', source === 'category' ? optional(section.category_id) : undefined],
        ['collection_slug', source === 'collection' ? optional(section.collection_slug) : undefined],
        ['limit', numberOr(section.limit, 8)],
      ]);
    }
    case 'banner':
      return entries([
        ...head,
        ['title', section.title.trim()],
        ['text', optional(section.text)],
        ['cta', serializeButton(section.cta)],
        ['style', section.style ?? 'primary'],
        ['image_url', optional(section.image_url)],
      ]);
    case 'testimonials':
      return entries([
        ...head,
        ['title', optional(section.title)],
        [
          'items',
          section.items.map((item) =>
            entries([
              ['quote', item.quote.trim()],
              ['author', item.author.trim()],
              ['role', optional(item.role)],
              ['avatar_url', optional(item.avatar_url)],
            ]),
          ),
        ],
      ]);
    case 'rich_text':
      return entries([...head, ['title', optional(section.title)], ['body', section.body.trim()], ['align', section.align ?? 'left']]);
    case 'contact':
      return entries([
        ...head,
        ['title', optional(section.title)],
        ['text', optional(section.text)],
        ['show_email', section.show_email !== false],
        ['show_phone', section.show_phone !== false],
        ['show_address', section.show_address !== false],
      ]);
  }
}

export const serializePage = (page: StorefrontContentPage): JsonObject => ({
  id: page.id,
  slug: page.kind === 'home' ? '' : page.slug.trim(),
  title: page.title.trim(),
  kind: page.kind,
  sections: page.sections.map(serializeSection),
});

const serializeFooterColumn = (column: FooterColumn): JsonObject => ({ title: column.title.trim(), items: column.items.map(serializeNavItem) });

export const serializeNavigation = (navigation: StorefrontNavigation): JsonObject => ({
  header: navigation.header.map(serializeNavItem),
  footer: navigation.footer.map(serializeFooterColumn),
});

/** The stored form of the working copy, keys in a fixed order so that two copies compare by their text. */
export function serializeSiteDesign(design: EditableDesign): SerializedSiteDesign {
  return { theme: serializeTheme(design.theme), pages: design.pages.map(serializePage), navigation: serializeNavigation(design.navigation) };
}
