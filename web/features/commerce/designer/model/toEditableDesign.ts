import type { Site } from '../../model/Site';
import { parseStorefrontNavigation } from '../../storefront/model/navigation';
import { parseStorefrontPages, type StorefrontContentPage } from '../../storefront/model/pages';
import { isObject } from '../../storefront/model/raw';
import { HEADER_STYLES, RADIUS_PX, STOREFRONT_FONTS, THEME_PRESET_CODES, THEME_PRESETS, type ThemeFonts } from '../../storefront/model/theme';
import { ABSOLUTE_URL_PATTERN, DESIGN_LIMITS, HEX_COLOR_PATTERN } from './designLimits';
import { COLOR_OVERRIDE_KEYS, type EditableDesign, type EditableTheme, type EditableThemeColors } from './editableDesign';

const oneOf = <T extends string>(values: readonly T[], raw: unknown, fallback: T): T =>
  (values as readonly unknown[]).includes(raw) ? (raw as T) : fallback;

/** A stored colour, trimmed and lower-cased; a three-digit colour stays three-digit. */
const hexOrNull = (raw: unknown): string | null => {
  if (typeof raw !== 'string') return null;
  const text = raw.trim();
  return HEX_COLOR_PATTERN.test(text) ? text.toLowerCase() : null;
};

const listedFont = (raw: unknown) => (STOREFRONT_FONTS as readonly unknown[]).includes(raw);

export function toEditableTheme(raw: unknown): EditableTheme {
  const stored = isObject(raw) ? raw : {};
  const preset = oneOf(THEME_PRESET_CODES, stored.preset, 'classic');
  const base = THEME_PRESETS[preset];
  const colors = isObject(stored.colors) ? stored.colors : {};
  const fonts = isObject(stored.fonts) ? stored.fonts : {};
  const overrides = Object.fromEntries(COLOR_OVERRIDE_KEYS.map((key) => [key, hexOrNull(colors[key])])) as unknown as EditableThemeColors;
  const pairing: ThemeFonts | null =
    listedFont(fonts.heading) || listedFont(fonts.body)
      ? { heading: oneOf(STOREFRONT_FONTS, fonts.heading, base.fonts.heading), body: oneOf(STOREFRONT_FONTS, fonts.body, base.fonts.body) }
      : null;
  const favicon = typeof stored.favicon_url === 'string' ? stored.favicon_url.trim() : '';
  return {
    preset,
    primary: hexOrNull(stored.primary) ?? base.primary,
    radius: oneOf(Object.keys(RADIUS_PX) as (keyof typeof RADIUS_PX)[], stored.radius, base.radius),
    header: oneOf(HEADER_STYLES, stored.header, base.header),
    colors: overrides,
    fonts: pairing,
    faviconUrl: ABSOLUTE_URL_PATTERN.test(favicon) ? favicon : '',
  };
}

/** The starting pages of a site that has stored none. */
export function defaultSitePages(name: string): StorefrontContentPage[] {
  return [
    {
      id: 'home',
      slug: '',
      title: 'Home',
      kind: 'home',
      sections: [
        {
          id: 'hero',
          type: 'hero',
          eyebrow: 'New season stock',
          title: `Welcome to ${name}`.slice(0, DESIGN_LIMITS.title),
          subtitle: 'Browse our categories with live availability, detailed specs and photos of every item.',
          image_url: null,
          primary_cta: { label: 'Shop all products', link: { type: 'search', target: '' } },
          secondary_cta: null,
          align: 'left',
        },
        { id: 'collections', type: 'featured_collections', title: 'Shop by category', category_ids: [], limit: 6 },
        { id: 'featured', type: 'featured_products', title: 'Featured products', source: 'featured', category_id: null, collection_slug: null, limit: 8 },
        { id: 'newest', type: 'featured_products', title: 'New arrivals', source: 'newest', category_id: null, collection_slug: null, limit: 4 },
      ],
    },
    {
      id: 'about',
      slug: 'about',
      title: 'About us',
      kind: 'standard',
      sections: [{ id: 'about-text', type: 'rich_text', title: 'About us', body: 'Tell shoppers who you are, what you sell and why they should buy from you.', align: 'left' }],
    },
    {
      id: 'contact',
      slug: 'contact',
      title: 'Contact',
      kind: 'standard',
      sections: [{ id: 'contact-block', type: 'contact', title: 'Get in touch', text: 'We answer within one business day.', show_email: true, show_phone: true, show_address: true }],
    },
  ];
}

export function toEditableDesign(site: Site): EditableDesign {
  const stored = parseStorefrontPages(site.pages);
  const pages = stored.length ? stored : defaultSitePages(site.name);
  return {
    theme: toEditableTheme(site.theme),
    pages: [...pages.filter((page) => page.kind === 'home'), ...pages.filter((page) => page.kind !== 'home')],
    navigation: parseStorefrontNavigation(site.navigation),
    logoUrl: site.logoUrl ?? '',
  };
}
