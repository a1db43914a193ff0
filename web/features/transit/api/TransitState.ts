import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMovement } from '../model/TransitMovement';

/** What a demo store keeps in local storage; movements newest first. */
export interface TransitState {
  locations: TransitLocation[];
  balances: TransitBalance[];
  movements: TransitMovement[];
}

export const TRANSIT_DEMO_TENANT = 'demo-tenant';

export const transitStateKey = (storeId: string) => `qmh_transit_v2_${storeId}`;
