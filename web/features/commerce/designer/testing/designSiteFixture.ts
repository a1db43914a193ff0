import type { Site } from '../../model/Site';

/** A draft site with no stored design, for designer tests. */
export const designSiteFixture = (overrides: Partial<Site> = {}): Site => ({
  id: 'site-1',
  name: 'Harbor Tools',
  slug: 'harbor-tools',
  status: 'draft',
  templateCode: 'classic',
  logoUrl: null,
  currency: 'USD',
  locale: 'en-US',
  timezone: 'America/New_York',
  contactEmail: null,
  contactPhone: null,
  contactAddress: null,
  legalPages: {},
  theme: {},
  catalogConfig: {},
  stockRules: {},
  pages: [],
  navigation: {},
  clonedFromSiteId: null,
  rowVersion: 3,
  createdAt: '2026-01-05T10:00:00Z',
  updatedAt: '2026-01-05T10:00:00Z',
  ...overrides,
});
