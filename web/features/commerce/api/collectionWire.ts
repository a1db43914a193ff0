import type { Availability } from '../model/catalog';
import type { CollectionPatch, CollectionPreview, SiteCollection } from '../model/collection';
import { rulesFromWire, rulesToWire } from '../model/collectionRules';
import { wireNumber } from './siteProductWire';

type Wire = Record<string, unknown>;

const textOrNull = (value: unknown) => (typeof value === 'string' ? value : null);

export function collectionFromWire(wire: Wire): SiteCollection {
  return {
    id: String(wire.id),
    siteId: String(wire.site_id),
    slug: String(wire.slug),
    title: String(wire.title),
    description: textOrNull(wire.description),
    imageUrl: textOrNull(wire.image_url),
    kind: wire.kind as SiteCollection['kind'],
    productIds: Array.isArray(wire.product_ids) ? (wire.product_ids as string[]) : [],
    rules: rulesFromWire(wire.rules),
    sort: wire.sort as SiteCollection['sort'],
    maxProducts: wireNumber(wire.max_products),
    published: wire.published as boolean,
    position: wire.position as number,
    productCount: wire.product_count as number,
    rowVersion: wire.row_version as number,
    createdAt: wire.created_at as string,
    updatedAt: wire.updated_at as string,
  };
}

const FIELDS: ReadonlyArray<[keyof CollectionPatch, string]> = [
  ['title', 'title'],
  ['slug', 'slug'],
  ['description', 'description'],
  ['imageUrl', 'image_url'],
  ['kind', 'kind'],
  ['productIds', 'product_ids'],
  ['sort', 'sort'],
  ['maxProducts', 'max_products'],
  ['published', 'published'],
  ['position', 'position'],
];

/** The fields the caller gave (null sent as null), rules in their wire form, the version when there is one. */
export function collectionToWire(patch: CollectionPatch): Wire {
  const wire: Wire = {};
  for (const [field, wireField] of FIELDS) if (patch[field] !== undefined) wire[wireField] = patch[field];
  if (patch.rules !== undefined) wire.rules = rulesToWire(patch.rules);
  if (patch.rowVersion !== undefined && patch.rowVersion !== null) wire.row_version = patch.rowVersion;
  return wire;
}

export function previewFromWire(wire: Wire): CollectionPreview {
  const sample = Array.isArray(wire.sample) ? (wire.sample as Wire[]) : [];
  return {
    productCount: wireNumber(wire.product_count) ?? 0,
    sample: sample.map((entry) => ({
      id: String(entry.id),
      sku: String(entry.sku ?? ''),
      title: String(entry.title ?? ''),
      price: wireNumber(entry.price) ?? 0,
      availability: entry.availability as Availability,
      imageUrl: textOrNull(entry.image_url),
    })),
  };
}
