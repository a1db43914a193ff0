import type { Store } from '../Store';

// The stand-in's sample workspaces and stores, as the suite sees them once loaded from the service.
export const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
export const NORTHWIND = '5eed0000-0000-4000-8000-00000000a002';
export const MAIN_ID = '5eed0000-0000-4000-8000-00000000c001';
export const NORTH_ID = '5eed0000-0000-4000-8000-00000000c002';
export const OUTLET_ID = '5eed0000-0000-4000-8000-00000000c003';
/** Archived; the sample team's sales were booked there. */
export const OLD_PIER_ID = '5eed0000-0000-4000-8000-00000000c004';
export const NORTHWIND_SHOP_ID = '5eed0000-0000-4000-8000-00000000c005';

export function standInStore(id: string, name: string, apiLocationId?: string): Store {
  return { id, name, shortName: name.split(/\s+/)[0], location: '', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, apiLocationId };
}

export const MAIN = standInStore(MAIN_ID, 'Harbor Main Store', MAIN_ID);
export const NORTH = standInStore(NORTH_ID, 'North Branch', NORTH_ID);
export const NORTHWIND_SHOP = standInStore(NORTHWIND_SHOP_ID, 'Northwind Studio Shop', NORTHWIND_SHOP_ID);
