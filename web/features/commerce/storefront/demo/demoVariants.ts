import type { StorefrontProduct, StorefrontVariant } from '../api/StorefrontService';

const COLOR_AXIS = 'Color';

const valueOn = (product: StorefrontProduct, axis: string) => (axis === COLOR_AXIS ? product.color : product.attributes[axis]);

/**
 * The axes a group's members differ on: Color, then attribute names in the order first met, each used only
 * when every member has a value for it and at least two values differ.
 */
function variantAxes(members: readonly StorefrontProduct[]): string[] {
  if (members.length < 2) return [];
  const candidates = new Set<string>();
  if (members.some((m) => m.color)) candidates.add(COLOR_AXIS);
  for (const member of members) for (const name of Object.keys(member.attributes)) candidates.add(name);
  return [...candidates].filter((axis) => {
    const values = members.map((m) => valueOn(m, axis));
    return values.every((value) => typeof value === 'string' && value !== '') && new Set(values).size > 1;
  });
}

/** Each member as a variant, with its value on every axis. */
export function variantsOf(members: readonly StorefrontProduct[]): StorefrontVariant[] {
  const axes = variantAxes(members);
  return members.map((m) => ({
    id: m.id,
    sku: m.sku,
    price: m.price,
    compareAtPrice: m.compareAtPrice,
    availability: m.availability,
    stockCount: m.stockCount,
    options: Object.fromEntries(axes.map((axis) => [axis, valueOn(m, axis) as string])),
    images: m.images,
  }));
}
