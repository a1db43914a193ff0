import { useSites } from '../app/SitesContext';
import type { Site } from '../model/Site';

/** The site as the context last loaded it; the given record once the list no longer holds it. */
export function useLatestSite(site: Site): Site {
  return useSites().sites.find((candidate) => candidate.id === site.id) ?? site;
}
