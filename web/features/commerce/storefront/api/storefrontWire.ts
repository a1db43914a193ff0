import type { Availability } from '../../model/catalog';
import { isObject, listOf } from '../model/raw';
import type {
  CartLineIssue,
  PagedProducts,
  StockEntry,
  StorefrontCart,
  StorefrontCartLine,
  StorefrontCategory,
  StorefrontCollection,
  StorefrontImage,
  StorefrontProduct,
  StorefrontVariant,
} from './StorefrontService';

type Wire = Record<string, unknown>;

const text = (value: unknown, fallback = ''): string => (typeof value === 'string' ? value : fallback);
const optionalText = (value: unknown): string | undefined => (typeof value === 'string' ? value : undefined);
const nullableText = (value: unknown): string | null => (typeof value === 'string' ? value : null);

/** Money and counts arrive as numbers or numeric texts. */
function numberOf(value: unknown, fallback = 0): number {
  const parsed = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof parsed === 'number' && Number.isFinite(parsed) ? parsed : fallback;
}

const nullableNumber = (value: unknown): number | null => (value == null ? null : numberOf(value));

const AVAILABILITIES: readonly string[] = ['in_stock', 'low_stock', 'out_of_stock'];
const availabilityOf = (value: unknown): Availability => (AVAILABILITIES.includes(value as string) ? (value as Availability) : 'out_of_stock');

function textMap(value: unknown): Record<string, string> {
  if (!isObject(value)) return {};
  return Object.fromEntries(Object.entries(value).map(([key, entry]) => [key, String(entry)]));
}

const objects = (value: unknown): Wire[] => listOf(value).filter(isObject);

const imagesOf = (value: unknown): StorefrontImage[] =>
  objects(value).map((image) => ({ url: text(image.url), alt: text(image.alt), primary: image.primary === true }));

export const categoryFromWire = (wire: Wire): StorefrontCategory => ({
  id: text(wire.id),
  name: text(wire.name),
  slug: text(wire.slug),
  imageUrl: nullableText(wire.image_url),
  productCount: numberOf(wire.product_count),
});

export const collectionFromWire = (wire: Wire): StorefrontCollection => ({
  id: text(wire.id),
  slug: text(wire.slug),
  title: text(wire.title),
  description: text(wire.description),
  imageUrl: nullableText(wire.image_url),
  productCount: numberOf(wire.product_count),
});

export const stockEntryFromWire = (wire: Wire): StockEntry => ({
  productId: text(wire.product_id),
  availability: availabilityOf(wire.availability),
  stockCount: nullableNumber(wire.stock_count),
  inStock: wire.in_stock === true,
});

const variantFromWire = (wire: Wire): StorefrontVariant => ({
  id: text(wire.id),
  sku: text(wire.sku),
  price: numberOf(wire.price),
  compareAtPrice: nullableNumber(wire.compare_at_price),
  availability: availabilityOf(wire.availability),
  stockCount: nullableNumber(wire.stock_count),
  options: textMap(wire.options),
  images: imagesOf(wire.images),
});

export function productFromWire(wire: Wire): StorefrontProduct {
  const product: StorefrontProduct = {
    id: text(wire.id),
    sku: text(wire.sku),
    title: text(wire.title),
    categoryId: text(wire.category_id),
    price: numberOf(wire.price),
    compareAtPrice: nullableNumber(wire.compare_at_price),
    description: text(wire.description),
    images: imagesOf(wire.images),
    availability: availabilityOf(wire.availability),
    stockCount: nullableNumber(wire.stock_count),
    variantCount: numberOf(wire.variant_count, 1),
    priceFrom: nullableNumber(wire.price_from),
    variants: objects(wire.variants).map(variantFromWire),
    attributes: textMap(wire.attributes),
    featured: wire.featured === true,
    createdAt: text(wire.created_at),
  };
  const brand = optionalText(wire.brand);
  const color = optionalText(wire.color);
  const condition = optionalText(wire.condition);
  return { ...product, ...(brand !== undefined && { brand }), ...(color !== undefined && { color }), ...(condition !== undefined && { condition }) };
}

export function pageFromWire(wire: Wire): PagedProducts {
  const pageSize = Math.max(1, numberOf(wire.limit));
  return {
    items: objects(wire.items).map(productFromWire),
    total: numberOf(wire.total),
    page: Math.floor(numberOf(wire.offset) / pageSize) + 1,
    pageSize,
  };
}

const LINE_ISSUES: readonly string[] = ['unavailable', 'out_of_stock', 'insufficient_stock', 'price_changed'];

const lineFromWire = (wire: Wire): StorefrontCartLine => ({
  productId: text(wire.product_id),
  sku: text(wire.sku),
  title: text(wire.title),
  imageUrl: nullableText(wire.image_url),
  quantity: numberOf(wire.quantity),
  snapshotUnitPrice: numberOf(wire.snapshot_unit_price),
  unitPrice: numberOf(wire.unit_price),
  lineTotal: numberOf(wire.line_total),
  availability: availabilityOf(wire.availability),
  availableQuantity: nullableNumber(wire.available_quantity),
  issues: listOf(wire.issues).filter((issue): issue is CartLineIssue => LINE_ISSUES.includes(issue as string)),
});

export const cartFromWire = (wire: Wire): StorefrontCart => ({
  id: text(wire.id),
  currency: text(wire.currency),
  lines: objects(wire.lines).map(lineFromWire),
  itemCount: numberOf(wire.item_count),
  subtotal: numberOf(wire.subtotal),
  issues: listOf(wire.issues).filter((issue): issue is string => typeof issue === 'string'),
  expiresAt: text(wire.expires_at),
});
