import type { Site } from '../model/Site';
import type { CommerceServiceMode } from '../api/SiteService';
import { SITE_FIELD_LABELS } from '../api/LocalSites';
import type { SiteEditableField } from '../model/Site';
import { normalizeSiteError, siteErrorMessage } from '../model/SiteServiceError';
import { SITE_STATUS_DISPLAY } from '../model/siteStatus';
import { SITE_WIRE_FIELDS } from '../model/siteWire';

export const designEyebrow = (mode: CommerceServiceMode) => (mode === 'demo' ? 'Storefronts · Demo data' : 'Storefronts');

export function designDescription(site: Site): string {
  if (site.status === 'live') return `${site.name} is live: saved changes reach shoppers within a minute.`;
  return `${site.name} is ${SITE_STATUS_DISPLAY[site.status].label.toLowerCase()}: changes stay private until it is published from Sites.`;
}

/** What a save says, by the site's status when it was saved. */
export const savedNotice = (wasLive: boolean) =>
  wasLive ? 'Design saved. Shoppers see the new look within a minute.' : 'Design saved. It goes live when the site is published from Sites.';

const LABEL_OF_WIRE_FIELD: Readonly<Record<string, string>> = Object.fromEntries(
  Object.entries(SITE_WIRE_FIELDS).flatMap(([field, wire]) => (field in SITE_FIELD_LABELS ? [[wire, SITE_FIELD_LABELS[field as SiteEditableField]]] : [])),
);

/**
 * What a refused save says. A field the service found invalid is named as the designer names it ("Logo"), not by
 * its wire name ("logo_url"); every other failure as the app words it.
 */
export function saveFailureText(failure: unknown): string {
  const { kind, details, message } = normalizeSiteError(failure);
  const label = typeof details.field === 'string' ? LABEL_OF_WIRE_FIELD[details.field] : undefined;
  if (kind !== 'validation' || !label || !message.startsWith(`${details.field}: `)) return siteErrorMessage(failure);
  return `${label}: ${message.slice(String(details.field).length + 2)}`;
}
