import type { JsonObject, Site } from './Site';

/** Application field to wire field; other keys travel under their own names. */
export const SITE_WIRE_FIELDS: Readonly<Record<string, string>> = {
  name: 'name',
  slug: 'slug',
  templateCode: 'template_code',
  logoUrl: 'logo_url',
  currency: 'currency',
  locale: 'locale',
  timezone: 'timezone',
  contactEmail: 'contact_email',
  contactPhone: 'contact_phone',
  contactAddress: 'contact_address',
  legalPages: 'legal_pages',
  theme: 'theme',
  catalogConfig: 'catalog_config',
  stockRules: 'stock_rules',
  pages: 'pages',
  navigation: 'navigation',
  rowVersion: 'row_version',
};

const objectOr = (value: unknown): JsonObject =>
  value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as JsonObject) : {};
const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);

/** A wire site, its absent members filled. */
export function toSite(wire: unknown): Site {
  const w = objectOr(wire);
  return {
    id: w.id as string,
    name: w.name as string,
    slug: w.slug as string,
    status: w.status as Site['status'],
    templateCode: w.template_code as string,
    logoUrl: textOrNull(w.logo_url),
    currency: w.currency as string,
    locale: w.locale as string,
    timezone: w.timezone as string,
    contactEmail: textOrNull(w.contact_email),
    contactPhone: textOrNull(w.contact_phone),
    contactAddress: textOrNull(w.contact_address),
    legalPages: objectOr(w.legal_pages) as Record<string, string>,
    theme: objectOr(w.theme),
    catalogConfig: objectOr(w.catalog_config),
    stockRules: objectOr(w.stock_rules),
    pages: Array.isArray(w.pages) ? w.pages : [],
    navigation: objectOr(w.navigation),
    clonedFromSiteId: textOrNull(w.cloned_from_site_id),
    rowVersion: w.row_version as number,
    createdAt: w.created_at as string,
    updatedAt: w.updated_at as string,
  };
}

/** Known fields renamed, undefined ones dropped, nulls sent as null. */
export function toSiteWire(fields: Record<string, unknown>): JsonObject {
  const wire: JsonObject = {};
  for (const [key, value] of Object.entries(fields)) {
    if (value === undefined) continue;
    wire[SITE_WIRE_FIELDS[key] ?? key] = value;
  }
  return wire;
}
