import type { Site, SiteStatus } from '../model/Site';
import { SITE_STATUS_ORDER } from '../model/siteStatus';

export type SiteStatusFilter = 'all' | SiteStatus;
export type SiteSort = 'Status' | 'Name A–Z' | 'Recently updated';

export const SITE_SORTS: readonly SiteSort[] = ['Status', 'Name A–Z', 'Recently updated'];

const byName = (a: Site, b: Site) => a.name.localeCompare(b.name);

const SORTERS: Readonly<Record<SiteSort, (a: Site, b: Site) => number>> = {
  'Name A–Z': byName,
  'Recently updated': (a, b) => (a.updatedAt < b.updatedAt ? 1 : a.updatedAt > b.updatedAt ? -1 : 0),
  Status: (a, b) => SITE_STATUS_ORDER[a.status] - SITE_STATUS_ORDER[b.status] || byName(a, b),
};

/** The sites the page shows: by status and search text over name, slug, template, currency and locale. */
export function filterSites(sites: readonly Site[], search: string, status: SiteStatusFilter, sort: SiteSort): Site[] {
  const words = search.trim().toLowerCase();
  return sites
    .filter((site) => status === 'all' || site.status === status)
    .filter((site) => !words || [site.name, site.slug, site.templateCode, site.currency, site.locale].join(' ').toLowerCase().includes(words))
    .sort(SORTERS[sort]);
}

export function countByStatus(sites: readonly Site[]): Record<SiteStatusFilter, number> {
  const counts: Record<SiteStatusFilter, number> = { all: sites.length, live: 0, draft: 0, paused: 0, archived: 0 };
  for (const site of sites) counts[site.status] += 1;
  return counts;
}
