import type { Availability, SiteCatalogSummary, SiteProduct } from '../model/catalog';

type Wire = Record<string, unknown>;

/** A number or decimal text as a number when finite, else null. */
export function wireNumber(value: unknown): number | null {
  if (typeof value !== 'number' && typeof value !== 'string') return null;
  if (typeof value === 'string' && value.trim() === '') return null;
  const number = Number(value);
  return Number.isFinite(number) ? number : null;
}

const textOrNull = (value: unknown) => (typeof value === 'string' ? value : null);

export function siteProductFromWire(wire: Wire): SiteProduct {
  const basePrice = wireNumber(wire.base_price) ?? 0;
  return {
    id: String(wire.id),
    sku: String(wire.sku ?? ''),
    title: String(wire.title ?? ''),
    categoryId: textOrNull(wire.category_id),
    categoryName: textOrNull(wire.category_name),
    imageUrl: textOrNull(wire.image_url),
    basePrice,
    priceOverride: wireNumber(wire.price_override),
    effectivePrice: wireNumber(wire.effective_price) ?? basePrice,
    compareAtPrice: wireNumber(wire.compare_at_price),
    published: wire.published === true,
    publishedOverride: typeof wire.published_override === 'boolean' ? wire.published_override : null,
    categoryVisible: wire.category_visible === true,
    quantity: wireNumber(wire.quantity) ?? 0,
    availability: wire.availability as Availability,
    sortOrder: wireNumber(wire.sort_order),
    rowVersion: wireNumber(wire.row_version),
    updatedAt: textOrNull(wire.updated_at),
  };
}

export function catalogSummaryFromWire(wire: Wire): SiteCatalogSummary {
  return {
    catalogCount: wireNumber(wire.catalog_count) ?? 0,
    publishedCount: wireNumber(wire.published_count) ?? 0,
    visibleCategoryCount: wireNumber(wire.visible_category_count),
    overrideCount: wireNumber(wire.override_count) ?? 0,
    priceOverrideCount: wireNumber(wire.price_override_count) ?? 0,
  };
}
