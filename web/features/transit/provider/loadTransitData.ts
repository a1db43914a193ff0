import type { TransitService } from '../api/TransitService';
import { sortTransitLocations } from './sortTransitLocations';
import type { TransitLists } from './TransitData';

/** Locations, balances and movements, all at once; the products come from the session's catalogue. */
export async function loadTransitLists(service: TransitService): Promise<TransitLists> {
  const [locations, balances, movements] = await Promise.all([service.listLocations(), service.listBalances(), service.listMovements()]);
  return { locations: sortTransitLocations(locations), balances: balances.filter(isHeld), movements };
}

/** A balance with nothing left in transit is no holding. */
export const isHeld = (balance: { in_transit_quantity: number }) => balance.in_transit_quantity > 0;
