import type { Store } from './Store';

/** The stores when there is no API session. */
export const DEMO_STORES: readonly Store[] = [
  { id: 'main', name: 'Main Store', shortName: 'Main', location: 'Santo Domingo', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1 },
  { id: 'north', name: 'North Branch', shortName: 'North', location: 'Santiago', warehouse: 'East', inventoryFactor: 0.64, revenueFactor: 0.72 },
  { id: 'express', name: 'Express Store', shortName: 'Express', location: 'Downtown', warehouse: 'West', inventoryFactor: 0.38, revenueFactor: 0.46 },
];

/** The only store of a session whose location list is empty or not loaded yet. */
export const FALLBACK_STORE: Store = {
  id: 'primary',
  name: 'Main location',
  shortName: 'Main',
  location: '',
  warehouse: 'Central',
  inventoryFactor: 1,
  revenueFactor: 1,
  isPrimary: true,
};
