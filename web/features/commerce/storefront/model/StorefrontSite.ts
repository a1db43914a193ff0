import type { JsonObject, Site } from '../../model/Site';

/** What the storefront renderer reads of a site. */
export interface StorefrontSite {
  id: string;
  name: string;
  slug: string;
  logoUrl: string | null;
  currency: string;
  locale: string;
  theme: JsonObject;
  legalPages: Record<string, string>;
  contactEmail: string | null;
  contactPhone: string | null;
  contactAddress: string | null;
  catalogConfig: JsonObject;
  stockRules: JsonObject;
  pages: unknown[];
  navigation: JsonObject;
}

export function toStorefrontSite(site: Site): StorefrontSite {
  return {
    id: site.id,
    name: site.name,
    slug: site.slug,
    logoUrl: site.logoUrl,
    currency: site.currency,
    locale: site.locale,
    theme: site.theme,
    legalPages: site.legalPages,
    contactEmail: site.contactEmail,
    contactPhone: site.contactPhone,
    contactAddress: site.contactAddress,
    catalogConfig: site.catalogConfig,
    stockRules: site.stockRules,
    pages: site.pages,
    navigation: site.navigation,
  };
}

/** The page language: the locale's part before the first hyphen. */
export const pageLanguageOf = (locale: string): string => locale.split('-')[0] || 'en';
