export interface SiteTemplate {
  code: string;
  name: string;
  description: string;
  accent: string;
  features: readonly string[];
  theme: { preset: string; primary: string; radius: string; header: string };
}

export const SITE_TEMPLATES: readonly SiteTemplate[] = [
  {
    code: 'classic',
    name: 'Classic Retail',
    description: 'Category-first storefront for broad catalogs with filters and reviews.',
    accent: '#16875e',
    features: ['Mega menu', 'Faceted filters', 'Reviews'],
    theme: { preset: 'classic', primary: '#16875e', radius: 'md', header: 'sticky' },
  },
  {
    code: 'boutique',
    name: 'Boutique',
    description: 'Editorial layout with large imagery for curated collections.',
    accent: '#7457c7',
    features: ['Lookbook', 'Story blocks', 'Wishlist'],
    theme: { preset: 'boutique', primary: '#7457c7', radius: 'lg', header: 'minimal' },
  },
  {
    code: 'wholesale',
    name: 'Wholesale B2B',
    description: 'Tiered pricing, quick order forms and account-based ordering.',
    accent: '#1677e8',
    features: ['Tier pricing', 'Quick order', 'Net terms'],
    theme: { preset: 'wholesale', primary: '#1677e8', radius: 'sm', header: 'dense' },
  },
  {
    code: 'flash',
    name: 'Flash Sale',
    description: 'Single-page campaign store for launches and clearance events.',
    accent: '#d88900',
    features: ['Countdown', 'One-page checkout', 'Stock meter'],
    theme: { preset: 'flash', primary: '#d88900', radius: 'md', header: 'campaign' },
  },
];

export const findSiteTemplate = (code: string): SiteTemplate | undefined => SITE_TEMPLATES.find((template) => template.code === code);

/** The template's name, or its code when no template has it. */
export const templateName = (code: string): string => findSiteTemplate(code)?.name ?? code;
