/** A start's body: a category's products, else all of them, at the store's stock. */
export function auditStartToWire(category: string | undefined, locationId: string | undefined) {
  return { scope: category ? 'category' : 'all', category: category ?? null, location_id: locationId ?? null, seed_from_inventory: true };
}
