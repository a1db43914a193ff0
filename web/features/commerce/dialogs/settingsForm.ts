import type { CatalogProduct } from '../model/catalog';
import { readCatalogConfig, writeCatalogConfig } from '../model/catalogConfig';
import type { Site, SitePatch } from '../model/Site';
import { SITE_LEGAL_PAGES, type LegalPageKey } from '../model/siteValueSets';

export interface SettingsForm {
  name: string;
  slug: string;
  logoUrl: string;
  currency: string;
  locale: string;
  timezone: string;
  contactEmail: string;
  contactPhone: string;
  contactAddress: string;
  legal: Record<LegalPageKey, string>;
  categories: string[];
  featured: string[];
}

export function settingsFormOf(site: Site): SettingsForm {
  const { categories, featured } = readCatalogConfig(site.catalogConfig);
  const legal = Object.fromEntries(SITE_LEGAL_PAGES.map(({ key }) => [key, site.legalPages[key] ?? ''])) as Record<LegalPageKey, string>;
  return {
    name: site.name,
    slug: site.slug,
    logoUrl: site.logoUrl ?? '',
    currency: site.currency,
    locale: site.locale,
    timezone: site.timezone,
    contactEmail: site.contactEmail ?? '',
    contactPhone: site.contactPhone ?? '',
    contactAddress: site.contactAddress ?? '',
    legal,
    categories,
    featured,
  };
}

const trimmedOrNull = (text: string) => text.trim() || null;

/**
 * The change the form makes to the site as it was when the dialog opened: its version and every value that
 * differs from that site's. A site reloaded meanwhile changes neither, so a change made elsewhere meets the
 * version conflict instead of being overwritten. Null when nothing differs.
 */
export function settingsPatch(opened: Site, form: SettingsForm): SitePatch | null {
  const legalPages: Record<string, string> = {};
  for (const { key } of SITE_LEGAL_PAGES) if (form.legal[key].trim()) legalPages[key] = form.legal[key].trim();
  const read = readCatalogConfig(opened.catalogConfig);
  const values: SitePatch = {
    name: form.name.trim(),
    slug: form.slug,
    logoUrl: trimmedOrNull(form.logoUrl),
    currency: form.currency,
    locale: form.locale,
    timezone: form.timezone,
    contactEmail: trimmedOrNull(form.contactEmail),
    contactPhone: trimmedOrNull(form.contactPhone),
    contactAddress: trimmedOrNull(form.contactAddress),
    legalPages,
    catalogConfig: writeCatalogConfig(opened.catalogConfig, form.categories, form.featured),
  };
  const compared: Record<string, unknown> = {
    ...opened,
    catalogConfig: writeCatalogConfig(opened.catalogConfig, read.categories, read.featured),
  };
  const patch: SitePatch = { rowVersion: opened.rowVersion };
  let changed = false;
  for (const [field, value] of Object.entries(values)) {
    if (JSON.stringify(value) === JSON.stringify(compared[field])) continue;
    (patch as Record<string, unknown>)[field] = value;
    changed = true;
  }
  return changed ? patch : null;
}

/** Ticking or unticking a category; a choice left with categories drops the featured products outside it. */
export function toggleCategory(form: Pick<SettingsForm, 'categories' | 'featured'>, categoryId: string, products: readonly CatalogProduct[]) {
  const categories = form.categories.includes(categoryId) ? form.categories.filter((id) => id !== categoryId) : [...form.categories, categoryId];
  if (categories.length === 0) return { categories, featured: form.featured };
  const chosen = new Set(categories);
  const featured = form.featured.filter((id) => {
    const product = products.find((candidate) => candidate.id === id);
    return !product || (product.categoryId !== null && chosen.has(product.categoryId));
  });
  return { categories, featured };
}

/** The products the featured picker may list: visible under the choice and matching the search. */
export function featuredCandidates(products: readonly CatalogProduct[], categories: readonly string[], search: string): CatalogProduct[] {
  const words = search.trim().toLowerCase();
  const chosen = new Set(categories);
  return products.filter(
    (product) =>
      (chosen.size === 0 || (product.categoryId !== null && chosen.has(product.categoryId))) &&
      (!words || `${product.title} ${product.sku}`.toLowerCase().includes(words)),
  );
}
