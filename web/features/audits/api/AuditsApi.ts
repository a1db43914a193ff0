import { jsonBody } from '../../../core/session/jsonBody';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { withQuery, type Query } from '../../../core/session/withQuery';
import type { AuditRecord } from '../model/AuditRecord';
import { auditToSession } from '../model/auditToSession';
import type { CountSession } from '../model/CountSession';
import { movementToEvent } from '../trail/movementToEvent';
import type { StockMovementPage } from '../trail/StockMovement';
import type { TrailPage } from '../trail/TrailEvent';
import { AUDITS_PATH, auditPath, STOCK_MOVEMENTS_PATH } from './auditPaths';
import type { AuditsService } from './AuditsService';

/** One request fetches up to this many movements. */
export const TRAIL_FETCH_LIMIT = 200;

/** Counts and the trail over the REST service; failures reach the caller as the REST client's errors. */
export class AuditsApi implements AuditsService {
  constructor(
    private readonly session: InventoryHostApi,
    private readonly locationId?: string,
  ) {}

  async trail(offset = 0): Promise<TrailPage> {
    const query: Query = [['limit', TRAIL_FETCH_LIMIT]];
    if (offset > 0) query.push(['offset', offset]);
    if (this.locationId) query.push(['location_id', this.locationId]);
    const page = await sessionRequest<StockMovementPage>(withQuery(STOCK_MOVEMENTS_PATH, query), this.session);
    return { events: page.items.map(movementToEvent), total: page.total };
  }

  async list(): Promise<CountSession[]> {
    const records = await sessionRequest<AuditRecord[]>(AUDITS_PATH, this.session);
    return records.map(auditToSession);
  }

  start(_scope: string, category?: string): Promise<CountSession> {
    return this.write(AUDITS_PATH, {
      scope: category ? 'category' : 'all',
      category: category ?? null,
      location_id: this.locationId ?? null,
      seed_from_inventory: true,
    });
  }

  scan(countKey: string, code: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'submit-scan'), { code: code.trim() });
  }

  markMissing(countKey: string, productKey: string): Promise<CountSession> {
    return this.write(auditPath(countKey, 'mark-missing'), { tenant_inventory_id: productKey });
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
    return auditToSession(await sessionRequest<AuditRecord>(path, this.session, { method: 'POST', body: jsonBody(body) }));
  }
}
