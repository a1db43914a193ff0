import { jsonBody } from '../../../core/session/jsonBody';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { withQuery, type Query } from '../../../core/session/withQuery';
import type { AuditRecord } from '../model/AuditRecord';
import { countSessionFromWire } from '../model/countSessionFromWire';
import type { CountSession } from '../model/CountSession';
import { trailEventFromWire } from '../trail/trailEventFromWire';
import type { StockMovementPage } from '../trail/StockMovement';
import type { TrailPage } from '../trail/TrailEvent';
import { auditErrorVocabulary } from './auditErrorVocabulary';
import { AUDITS_PATH, auditPath, STOCK_MOVEMENTS_PATH } from './auditPaths';
import { auditStartToWire } from './auditStartToWire';
import type { AuditsService } from './AuditsService';

/** One request fetches up to this many movements. */
export const TRAIL_FETCH_LIMIT = 200;

/** Counts and the trail over the REST service; every failure reaches the caller as an `AuditError`. */
export class AuditsApi implements AuditsService {
  private readonly call: SessionCall;

  constructor(
    session: InventoryHostApi,
    private readonly locationId?: string,
  ) {
    this.call = sessionCaller(session, (failure) => serviceErrorOf(failure, auditErrorVocabulary));
  }

  async trail(offset = 0): Promise<TrailPage> {
    const query: Query = [['limit', TRAIL_FETCH_LIMIT]];
    if (offset > 0) query.push(['offset', offset]);
    if (this.locationId) query.push(['location_id', this.locationId]);
    const page = await this.call<StockMovementPage>(withQuery(STOCK_MOVEMENTS_PATH, query));
    return { events: page.items.map(trailEventFromWire), total: page.total };
  }

  async list(): Promise<CountSession[]> {
    const records = await this.call<AuditRecord[]>(AUDITS_PATH);
    return records.map(countSessionFromWire);
  }

  start(_scope: string, category?: string): Promise<CountSession> {
    return this.write(AUDITS_PATH, auditStartToWire(category, this.locationId));
  }

  scan(countKey: string, code: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'submitScan'), { code: code.trim() });
  }

  markMissing(countKey: string, productKey: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'markMissing'), { tenant_inventory_id: productKey });
  }

  setCount(countKey: string, productKey: string, quantity: number | null): Promise<CountSession> {
    return this.write(auditPath(countKey, 'counts'), { tenant_inventory_id: productKey, counted_quantity: quantity });
  }

  complete(countKey: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'complete'), {});
  }

  cancel(countKey: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'cancel'), {});
  }

  private async write(path: string, body: unknown): Promise<CountSession> {
    return countSessionFromWire(await this.call<AuditRecord>(path, { method: 'POST', body: jsonBody(body) }));
  }
}
