import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery, type Query } from '../../../core/session/withQuery';
import type { StockTransfer } from '../model/StockTransfer';
import type { TransitBalance } from '../model/TransitBalance';
import type { TransitLocation } from '../model/TransitLocation';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import type { TransitMovement } from '../model/TransitMovement';
import { moveToWire } from './moveToWire';
import { transitErrorVocabulary } from './transitErrorVocabulary';
import { TRANSIT_PATHS } from './transitPaths';
import { transitRecordFromWire } from './transitRecordFromWire';
import type { TransitBalanceFilter, TransitMovementFilter, TransitService } from './TransitService';

/** The entries that are set, in their order; an empty id filters nothing. */
const queryOf = (entries: Record<string, string | null | undefined>): Query =>
  Object.entries(entries).filter((entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1] !== '');

/** Transit over the REST service: locations are workspace-wide, balances and movements the store's. */
export class TransitApi implements TransitService {
  private readonly call: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly apiLocationId?: string | null,
  ) {
    this.call = sessionCaller(session, (failure) => serviceErrorOf(failure, transitErrorVocabulary));
  }

  async listLocations(): Promise<TransitLocation[]> {
    return (await this.call<TransitLocation[]>(TRANSIT_PATHS.locations)).map(transitRecordFromWire);
  }

  async createLocation(input: { name: string }): Promise<TransitLocation> {
    return transitRecordFromWire(await this.call<TransitLocation>(TRANSIT_PATHS.locations, { method: 'POST', body: jsonBody({ name: input.name }) }));
  }

  async renameLocation(id: string, input: { name: string }): Promise<TransitLocation> {
    return transitRecordFromWire(await this.call<TransitLocation>(TRANSIT_PATHS.location(id), { method: 'PUT', body: jsonBody({ name: input.name }) }));
  }

  async deleteLocation(id: string): Promise<void> {
    await this.call(TRANSIT_PATHS.location(id), { method: 'DELETE' });
  }

  async listBalances(filter: TransitBalanceFilter = {}): Promise<TransitBalance[]> {
    const query = queryOf({ location_id: this.apiLocationId, ...filter });
    return (await this.call<TransitBalance[]>(withQuery(TRANSIT_PATHS.balances, query))).map(transitRecordFromWire);
  }

  async listMovements(filter: TransitMovementFilter = {}): Promise<TransitMovement[]> {
    const query = queryOf({ location_id: this.apiLocationId, tenant_inventory_id: filter.tenant_inventory_id });
    return (await this.call<TransitMovement[]>(withQuery(TRANSIT_PATHS.movements, query))).map(transitRecordFromWire);
  }

  async move(input: TransitMoveInput): Promise<TransitMovement> {
    return transitRecordFromWire(await this.call<TransitMovement>(TRANSIT_PATHS.move, { method: 'POST', body: jsonBody(moveToWire(input, this.apiLocationId)) }));
  }

  /** Between two of the business's stores, for good; the answer is not read. */
  async transferStock(transfer: StockTransfer): Promise<void> {
    await this.call(TRANSIT_PATHS.transfers, { method: 'POST', body: jsonBody(transfer) });
  }
}
