/** The bounds of a site's design; the editors and the validation take their numbers from here. */
export const DESIGN_LIMITS = {
  pages: 30,
  sectionsPerPage: 20,
  headerItems: 8,
  footerGroups: 4,
  footerItems: 12,
  testimonials: 12,
  collections: 12,
  richTextChars: 20000,
  title: 120,
  shortTitle: 80,
  label: 40,
  eyebrow: 60,
  subtitle: 280,
  quote: 400,
  author: 80,
  url: 1000,
} as const;

/** Addresses the storefront keeps for itself. */
export const RESERVED_PAGE_SLUGS: ReadonlySet<string> = new Set([
  'c',
  'p',
  'search',
  'legal',
  'pages',
  'collections',
  'home',
  'api',
  'admin',
  'cart',
  'checkout',
  'account',
  '404',
]);

export const PAGE_SLUG_PATTERN = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;
export const HEX_COLOR_PATTERN = /^#(?:[0-9a-f]{3}|[0-9a-f]{6})$/i;
export const ABSOLUTE_URL_PATTERN = /^https?:\/\//i;
export const LINK_URL_PATTERN = /^(?:https?:\/\/|mailto:|tel:)/i;
