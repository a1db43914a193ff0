import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';
import { normalizeTransitTimestamps } from './normalizeTransitTimestamps';
import { toTransitError } from './toTransitError';
import { transitQuery } from './transitQuery';
import { TRANSIT_PATHS } from './transitPaths';
import type { TransitBalanceFilter, TransitMovementFilter, TransitService } from './TransitService';

/** Transit over the REST service: locations are workspace-wide, balances and movements the store's. */
export class TransitApi implements TransitService {
  private readonly call: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly apiLocationId?: string | null,
  ) {
    this.call = sessionCaller(session, toTransitError);
  }

  async listLocations(): Promise<TransitLocation[]> {
    return (await this.call<TransitLocation[]>(TRANSIT_PATHS.locations)).map(normalizeTransitTimestamps);
  }

  createLocation(input: { name: string }): Promise<TransitLocation> {
    return this.call<TransitLocation>(TRANSIT_PATHS.locations, { method: 'POST', body: jsonBody({ name: input.name }) });
  }

  renameLocation(id: string, input: { name: string }): Promise<TransitLocation> {
    return this.call<TransitLocation>(TRANSIT_PATHS.location(id), { method: 'PUT', body: jsonBody({ name: input.name }) });
  }

  async deleteLocation(id: string): Promise<void> {
    await this.call(TRANSIT_PATHS.location(id), { method: 'DELETE' });
  }

  async listBalances(filter: TransitBalanceFilter = {}): Promise<TransitBalance[]> {
    const query = transitQuery({ location_id: this.apiLocationId, ...filter });
    return (await this.call<TransitBalance[]>(TRANSIT_PATHS.balances + query)).map(normalizeTransitTimestamps);
  }

  async listMovements(filter: TransitMovementFilter = {}): Promise<TransitMovement[]> {
    const query = transitQuery({ location_id: this.apiLocationId, tenant_inventory_id: filter.tenant_inventory_id });
    return (await this.call<TransitMovement[]>(TRANSIT_PATHS.movements + query)).map(normalizeTransitTimestamps);
  }

  move(input: TransitMoveInput): Promise<TransitMovement> {
    const locationId = input.location_id || this.apiLocationId;
    const body = locationId ? { ...input, location_id: locationId } : input;
    return this.call<TransitMovement>(TRANSIT_PATHS.move, { method: 'POST', body: jsonBody(body) });
  }
}
