import type { Site, SiteActivityEntry } from '../model/Site';
import { DEMO_SITE_NAVIGATION, DEMO_SITE_PAGES } from '../storefront/demo/demoSiteContent';

export const DEMO_LIVE_SITE_ID = 'site-demo-live';
export const DEMO_DRAFT_SITE_ID = 'site-demo-draft';

const LIVE_PHONE = '+1 809 555 0142';

/** The two sites the demo site service starts from: one live, one draft. */
export const DEMO_SITES: readonly Site[] = [
  {
    id: DEMO_LIVE_SITE_ID,
    name: 'QMH Tools',
    slug: 'qmh-tools',
    status: 'live',
    templateCode: 'classic',
    logoUrl: null,
    currency: 'USD',
    locale: 'en-US',
    timezone: 'America/Santo_Domingo',
    contactEmail: 'hello@qmhtools.example',
    contactPhone: LIVE_PHONE,
    contactAddress: 'Av. Winston Churchill 1099\nSanto Domingo',
    legalPages: {
      terms: 'Orders are confirmed once payment is received and stock is reserved.',
      privacy: 'We use your details only to process orders and keep you informed about them.',
      returns: 'Unused items in their original packaging can be returned within 30 days.',
    },
    theme: { preset: 'classic', primary: '#16875e', radius: 'md', header: 'sticky' },
    catalogConfig: { categories: ['cat-power', 'cat-auto', 'cat-safety'], priceList: 'retail' },
    stockRules: {},
    pages: [...DEMO_SITE_PAGES],
    navigation: { ...DEMO_SITE_NAVIGATION },
    clonedFromSiteId: null,
    rowVersion: 4,
    createdAt: '2026-06-12T14:20:00.000Z',
    updatedAt: '2026-09-21T09:10:00.000Z',
  },
  {
    id: DEMO_DRAFT_SITE_ID,
    name: 'QMH Outlet',
    slug: 'qmh-outlet',
    status: 'draft',
    templateCode: 'flash',
    logoUrl: null,
    currency: 'DOP',
    locale: 'es-DO',
    timezone: 'America/Santo_Domingo',
    contactEmail: 'outlet@qmhtools.example',
    contactPhone: null,
    contactAddress: 'Calle del Sol 31\nSantiago',
    legalPages: { terms: 'Los artículos en liquidación son venta final.' },
    theme: { preset: 'flash', primary: '#d88900', radius: 'md', header: 'campaign' },
    catalogConfig: { categories: ['cat-auto'], priceList: 'clearance' },
    stockRules: {},
    pages: [],
    navigation: {},
    clonedFromSiteId: null,
    rowVersion: 1,
    createdAt: '2026-09-18T16:45:00.000Z',
    updatedAt: '2026-09-18T16:45:00.000Z',
  },
];

export const DEMO_SITE_ACTIVITY: readonly SiteActivityEntry[] = [
  {
    id: 'act-seed-4',
    siteId: DEMO_LIVE_SITE_ID,
    action: 'update',
    actor: 'Marisol Peña',
    at: '2026-09-21T09:10:00.000Z',
    changes: ['Legal pages updated', `Contact phone: — → ${LIVE_PHONE}`],
  },
  {
    id: 'act-seed-3',
    siteId: DEMO_DRAFT_SITE_ID,
    action: 'create',
    actor: 'Marisol Peña',
    at: '2026-09-18T16:45:00.000Z',
    changes: ['Created from template Flash Sale'],
  },
  {
    id: 'act-seed-2',
    siteId: DEMO_LIVE_SITE_ID,
    action: 'status_change',
    actor: 'Daniel Ortiz',
    at: '2026-06-20T13:05:00.000Z',
    changes: ['draft → live'],
  },
  {
    id: 'act-seed-1',
    siteId: DEMO_LIVE_SITE_ID,
    action: 'create',
    actor: 'Daniel Ortiz',
    at: '2026-06-12T14:20:00.000Z',
    changes: ['Created from template Classic Retail'],
  },
];
