import type { Site } from '../model/Site';

/** The first live site, else the first that is not archived, else the first. */
export function pickDefaultSite(sites: readonly Site[]): Site | undefined {
  return sites.find((site) => site.status === 'live') ?? sites.find((site) => site.status !== 'archived') ?? sites[0];
}

/** The selected site while it exists and is not archived, else the default one. */
export function currentSiteOf(sites: readonly Site[], selectedId: string | null): Site | undefined {
  const selected = sites.find((site) => site.id === selectedId);
  return selected && selected.status !== 'archived' ? selected : pickDefaultSite(sites);
}
