import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';

export interface TransitBalanceFilter {
  tenant_inventory_id?: string;
  transit_location_id?: string;
}

export interface TransitMovementFilter {
  tenant_inventory_id?: string;
}

/** The transit data of one store; every operation fails with `TransitError`. */
export interface TransitService {
  listLocations(): Promise<TransitLocation[]>;
  createLocation(input: { name: string }): Promise<TransitLocation>;
  renameLocation(id: string, input: { name: string }): Promise<TransitLocation>;
  deleteLocation(id: string): Promise<void>;
  listBalances(filter?: TransitBalanceFilter): Promise<TransitBalance[]>;
  listMovements(filter?: TransitMovementFilter): Promise<TransitMovement[]>;
  move(input: TransitMoveInput): Promise<TransitMovement>;
}
