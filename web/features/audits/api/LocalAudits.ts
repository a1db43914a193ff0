import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { fieldSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { ProductsService } from '../../inventory/index';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { auditRefusal } from '../model/auditRefusal';
import type { CountLine, CountSession } from '../model/CountSession';
import { localCountId } from '../model/localCountId';
import { LOCAL_AUDITS_STORE_ID, newCountSession } from '../model/newCountSession';
import { DEMO_AUDIT_TRAIL } from '../trail/DEMO_AUDIT_TRAIL';
import type { TrailPage } from '../trail/TrailEvent';
import type { AuditsService } from './AuditsService';

const newestFirst = (sessions: CountSession[]): CountSession[] =>
  [...sessions].sort((a, b) => b.startedAt.localeCompare(a.startedAt));

/** The count's lines with the product's line changed; a product the count does not hold is refused. */
function withLine(session: CountSession, productKey: string, change: (line: CountLine) => CountLine): CountSession {
  if (!session.lines.some((line) => line.sku === productKey)) throw auditRefusal('VALIDATION', 'errors.notInCount');
  return { ...session, lines: session.lines.map((line) => (line.sku === productKey ? change(line) : line)) };
}

function checkedCount(quantity: number | null): number | null {
  if (quantity === null) return null;
  if (!Number.isInteger(quantity)) throw auditRefusal('VALIDATION', 'count.errors.whole');
  if (quantity < 0) throw auditRefusal('VALIDATION', 'count.errors.negative');
  return quantity;
}

const closed = (session: CountSession, status: 'Completed' | 'Cancelled'): CountSession => ({ ...session, status, completedAt: new Date().toISOString() });

/**
 * Counts in the workspace's local record (`data.audits`, one list for every store); the trail is the sample
 * one. As the service: a closed count refuses every change, completing leaves what is uncounted unaccounted,
 * and no change touches stock. Operations run one after another, so a start's product read sees no other write.
 */
export class LocalAudits implements AuditsService {
  private readonly counts: LocalCollection<CountSession>;
  private queue: Promise<unknown> = Promise.resolve();

  constructor(
    private readonly products: Pick<ProductsService, 'list'>,
    private readonly performedBy: string,
    storage?: Storage,
  ) {
    this.counts = new LocalCollection<CountSession>({
      slot: fieldSlot(new WorkspaceStore(LOCAL_AUDITS_STORE_ID, storage), 'audits'),
      seed: () => [],
      idOf: (session) => session.id,
      notFound: (id) => auditRefusal('NOT_FOUND', 'errors.notFound', { id }),
      // Counts have always answered at once here.
      latencyMs: 0,
    });
  }

  async trail(_offset = 0): Promise<TrailPage> {
    return { events: [...DEMO_AUDIT_TRAIL], total: DEMO_AUDIT_TRAIL.length };
  }

  list(): Promise<CountSession[]> {
    return this.serially(async () => newestFirst(this.counts.all()));
  }

  start(scope: string, category?: string): Promise<CountSession> {
    return this.serially(async () => {
      const products = await this.products.list();
      const inScope = category === undefined ? products : products.filter((product) => product.category === category);
      const now = new Date();
      const session = newCountSession(inScope, {
        id: localCountId(now, new Set(this.counts.all().map((s) => s.id))),
        scope: scope || ALL_MERCHANDISE_SCOPE,
        performedBy: this.performedBy,
        now,
      });
      return this.counts.insert(session);
    });
  }

  scan(countKey: string, code: string): Promise<CountSession> {
    const wanted = code.trim().toLowerCase();
    return this.change(countKey, (session) => {
      if (!wanted) throw auditRefusal('VALIDATION', 'errors.blankCode');
      const line = session.lines.find((candidate) => candidate.sku.toLowerCase() === wanted);
      if (!line) return session;
      return withLine(session, line.sku, () => ({ ...line, countedQuantity: Math.min(line.expectedQuantity, (line.countedQuantity ?? 0) + 1) }));
    });
  }

  markMissing(countKey: string, productKey: string): Promise<CountSession> {
    return this.change(countKey, (session) => withLine(session, productKey, (line) => ({ ...line, countedQuantity: line.countedQuantity ?? 0 })));
  }

  async setCount(countKey: string, productKey: string, quantity: number | null): Promise<CountSession> {
    // The service reads the body before it looks the count up.
    const counted = checkedCount(quantity);
    return this.change(countKey, (session) => withLine(session, productKey, (line) => ({ ...line, countedQuantity: counted })));
  }

  complete(countKey: string): Promise<CountSession> {
    return this.change(countKey, (session) => closed(session, 'Completed'));
  }

  cancel(countKey: string): Promise<CountSession> {
    return this.change(countKey, (session) => closed(session, 'Cancelled'));
  }

  private change(countKey: string, apply: (session: CountSession) => CountSession): Promise<CountSession> {
    return this.serially(async () =>
      this.counts.replace(countKey, (session) => {
        if (session.status !== 'In progress') throw auditRefusal('INVALID_TRANSITION', 'errors.closed');
        return apply(session);
      }),
    );
  }

  private serially<T>(operation: () => Promise<T>): Promise<T> {
    const result = this.queue.then(operation);
    this.queue = result.catch(() => undefined);
    return result;
  }
}
