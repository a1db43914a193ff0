import type { Site } from '../model/Site';
import type { CommerceServiceMode } from '../api/SiteService';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';

export const designEyebrow = (mode: CommerceServiceMode) => (mode === 'demo' ? 'Storefronts · Demo data' : 'Storefronts');

export function designDescription(site: Site): string {
  if (site.status === 'live') return `${site.name} is live: saved changes reach shoppers within a minute.`;
  return `${site.name} is ${SITE_STATUS_DISPLAY[site.status].label.toLowerCase()}: changes stay private until it is published from Sites.`;
}

/** What a save says, by the site's status when it was saved. */
export const savedNotice = (wasLive: boolean) =>
  wasLive ? 'Design saved. Shoppers see the new look within a minute.' : 'Design saved. It goes live when the site is published from Sites.';
