export const CATALOG_FEATURED_LIMIT = 12;

function distinctTexts(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return [...new Set(value.filter((entry): entry is string => typeof entry === 'string' && entry !== ''))];
}

/** The chosen categories and featured product ids of a site's catalogue configuration. */
export function readCatalogConfig(config: Record<string, unknown>): { categories: string[]; featured: string[] } {
  return { categories: distinctTexts(config.categories), featured: distinctTexts(config.featured_product_ids) };
}

/** The configuration with the choice set; every other entry passes through. */
export function writeCatalogConfig(config: Record<string, unknown>, categories: readonly string[], featured: readonly string[]): Record<string, unknown> {
  return { ...config, categories: [...categories], featured_product_ids: featured.slice(0, CATALOG_FEATURED_LIMIT) };
}

export function catalogConfigSummary(config: Record<string, unknown>): string {
  const { categories, featured } = readCatalogConfig(config);
  const scope = categories.length === 0 ? 'All categories' : `${categories.length} ${categories.length === 1 ? 'category' : 'categories'}`;
  return featured.length > 0 ? `${scope} · ${featured.length} featured` : scope;
}
