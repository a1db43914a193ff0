import { EMPTY_COLLECTION_RULES, type CollectionKind, type CollectionRules, type CollectionSort } from './collection';

export function rulesAreEmpty(rules: CollectionRules): boolean {
  return (
    rules.categoryIds.length === 0 &&
    rules.brands.length === 0 &&
    rules.conditions.length === 0 &&
    rules.priceMin === null &&
    rules.priceMax === null &&
    !rules.inStockOnly &&
    !rules.featuredOnly
  );
}

/** The collection's first problem, or null. */
export function validateCollection(kind: CollectionKind, productIds: readonly string[], rules: CollectionRules, sort: CollectionSort): string | null {
  if (kind === 'manual' && productIds.length === 0) return 'Pick at least one product.';
  if (kind === 'rules' && rulesAreEmpty(rules)) return 'Add at least one condition.';
  if (kind === 'rules' && sort === 'manual') return 'A rule-based collection cannot use a hand-picked order.';
  if (rules.priceMin !== null && rules.priceMax !== null && rules.priceMin > rules.priceMax) return 'The lowest price cannot be above the highest.';
  return null;
}

/** OPEN_BOX reads Open Box. */
export const conditionLabel = (code: string): string =>
  code
    .toLowerCase()
    .split('_')
    .map((word) => (word ? word[0]!.toUpperCase() + word.slice(1) : word))
    .join(' ');

/** The rules in one line, "Everything published" when none is set. */
export function describeCollectionRules(rules: CollectionRules, categoryName: (id: string) => string | undefined): string {
  const parts: string[] = [];
  if (rules.categoryIds.length > 0) parts.push(rules.categoryIds.map((id) => categoryName(id) ?? id).join(' or '));
  if (rules.brands.length > 0) parts.push(rules.brands.join(' or '));
  if (rules.conditions.length > 0) parts.push(rules.conditions.map(conditionLabel).join(' or '));
  if (rules.priceMin !== null && rules.priceMax !== null) parts.push(`${rules.priceMin}–${rules.priceMax}`);
  else if (rules.priceMin !== null) parts.push(`from ${rules.priceMin}`);
  else if (rules.priceMax !== null) parts.push(`up to ${rules.priceMax}`);
  if (rules.inStockOnly) parts.push('in stock');
  if (rules.featuredOnly) parts.push('featured');
  return parts.length > 0 ? parts.join(' · ') : 'Everything published';
}

const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : []);

function priceOf(value: unknown): number | null {
  if (typeof value !== 'number' && typeof value !== 'string') return null;
  if (typeof value === 'string' && value.trim() === '') return null;
  const number = Number(value);
  return Number.isFinite(number) ? number : null;
}

export function rulesFromWire(wire: unknown): CollectionRules {
  if (wire === null || typeof wire !== 'object') return { ...EMPTY_COLLECTION_RULES, categoryIds: [], brands: [], conditions: [] };
  const w = wire as Record<string, unknown>;
  return {
    categoryIds: texts(w.category_ids),
    brands: texts(w.brands),
    conditions: texts(w.conditions),
    priceMin: priceOf(w.price_min),
    priceMax: priceOf(w.price_max),
    inStockOnly: w.in_stock_only === true,
    featuredOnly: w.featured_only === true,
  };
}

/** Only what is set; prices as texts with two decimals. */
export function rulesToWire(rules: CollectionRules): Record<string, unknown> {
  const wire: Record<string, unknown> = {};
  if (rules.categoryIds.length > 0) wire.category_ids = [...rules.categoryIds];
  if (rules.brands.length > 0) wire.brands = [...rules.brands];
  if (rules.conditions.length > 0) wire.conditions = [...rules.conditions];
  if (rules.priceMin !== null) wire.price_min = rules.priceMin.toFixed(2);
  if (rules.priceMax !== null) wire.price_max = rules.priceMax.toFixed(2);
  if (rules.inStockOnly) wire.in_stock_only = true;
  if (rules.featuredOnly) wire.featured_only = true;
  return wire;
}

/** Accented letters keep their base letter; an empty result stays empty. */
export function slugifyCollectionTitle(title: string): string {
  const slug = title
    .normalize('NFD')
    .replace(/\p{M}/gu, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
  return slug.slice(0, 63).replace(/-+$/, '');
}
