import type { Site } from '../model/Site';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';

/** "/slug · Live", as the shell names a site under its name. */
export const siteLine = (site: Site): string => `/${site.slug} · ${SITE_STATUS_DISPLAY[site.status].label}`;
