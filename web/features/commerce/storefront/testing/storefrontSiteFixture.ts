import type { StorefrontSite } from '../model/StorefrontSite';

/** A plain site for storefront tests: every category, default stock rules, no content. */
export const storefrontSiteFixture = (overrides: Partial<StorefrontSite> = {}): StorefrontSite => ({
  id: 'site-1',
  name: 'Shop',
  slug: 'shop',
  logoUrl: null,
  currency: 'USD',
  locale: 'en-US',
  theme: {},
  legalPages: {},
  contactEmail: null,
  contactPhone: null,
  contactAddress: null,
  catalogConfig: {},
  stockRules: {},
  pages: [],
  navigation: {},
  ...overrides,
});
