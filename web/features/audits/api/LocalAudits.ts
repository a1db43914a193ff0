import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { translate } from '../../../core/i18n/translate';
import type { ProductsService } from '../../inventory/api/ProductsService';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { completeCountSession } from '../model/completeCountSession';
import type { CountLine, CountSession } from '../model/CountSession';
import { localCountId } from '../model/localCountId';
import { LOCAL_AUDITS_STORE_ID, newCountSession } from '../model/newCountSession';
import { DEMO_AUDIT_TRAIL } from '../trail/DEMO_AUDIT_TRAIL';
import type { TrailPage } from '../trail/TrailEvent';
import type { AuditsService } from './AuditsService';

const newestFirst = (sessions: CountSession[]): CountSession[] =>
  [...sessions].sort((a, b) => b.startedAt.localeCompare(a.startedAt));

const withLines = (session: CountSession, change: (line: CountLine) => CountLine): CountSession => ({
  ...session,
  lines: session.lines.map(change),
});

/**
 * Counts in the workspace's local record (`data.audits`, one list for every store); the trail is the sample
 * one. Operations run one after another, each reading, changing and writing the whole list.
 */
export class LocalAudits implements AuditsService {
  private readonly store: WorkspaceStore;
  private queue: Promise<unknown> = Promise.resolve();

  constructor(
    private readonly products: Pick<ProductsService, 'list'>,
    private readonly performedBy: string,
    storage?: Storage,
  ) {
    this.store = new WorkspaceStore(LOCAL_AUDITS_STORE_ID, storage);
  }

  async trail(_offset = 0): Promise<TrailPage> {
    return { events: [...DEMO_AUDIT_TRAIL], total: DEMO_AUDIT_TRAIL.length };
  }

  list(): Promise<CountSession[]> {
    return this.serially(async () => newestFirst(this.read()));
  }

  start(scope: string, category?: string): Promise<CountSession> {
    return this.serially(async () => {
      const products = await this.products.list();
      const inScope = category === undefined ? products : products.filter((product) => product.category === category);
      const sessions = this.read();
      const now = new Date();
      const session = newCountSession(inScope, {
        id: localCountId(now, new Set(sessions.map((s) => s.id))),
        scope: scope || ALL_MERCHANDISE_SCOPE,
        performedBy: this.performedBy,
        now,
      });
      this.write([session, ...sessions]);
      return session;
    });
  }

  scan(countKey: string, code: string): Promise<CountSession> {
    const wanted = code.trim().toLowerCase();
    return this.change(countKey, (session) =>
      withLines(session, (line) =>
        line.sku.toLowerCase() === wanted
          ? { ...line, countedQuantity: Math.min(line.expectedQuantity, (line.countedQuantity ?? 0) + 1) }
          : line,
      ),
    );
  }

  markMissing(countKey: string, productKey: string): Promise<CountSession> {
    return this.change(countKey, (session) =>
      withLines(session, (line) => (line.sku === productKey ? { ...line, countedQuantity: line.countedQuantity ?? 0 } : line)),
    );
  }

  setCount(countKey: string, productKey: string, quantity: number | null): Promise<CountSession> {
    return this.change(countKey, (session) =>
      withLines(session, (line) => (line.sku === productKey ? { ...line, countedQuantity: quantity } : line)),
    );
  }

  complete(countKey: string): Promise<CountSession> {
    return this.change(countKey, (session) => completeCountSession(session, new Date()));
  }

  cancel(countKey: string): Promise<CountSession> {
    return this.change(countKey, (session) => ({ ...session, status: 'Cancelled', completedAt: new Date().toISOString() }));
  }

  private change(countKey: string, apply: (session: CountSession) => CountSession): Promise<CountSession> {
    return this.serially(async () => {
      const sessions = this.read();
      const index = sessions.findIndex((session) => session.id === countKey);
      if (index < 0) throw new Error(translate('audit', 'errors.notFound', { id: countKey }));
      const changed = apply(sessions[index]);
      this.write(sessions.map((session, i) => (i === index ? changed : session)));
      return changed;
    });
  }

  private serially<T>(operation: () => Promise<T>): Promise<T> {
    const result = this.queue.then(operation);
    this.queue = result.catch(() => undefined);
    return result;
  }

  private read(): CountSession[] {
    const audits = this.store.read().audits;
    return Array.isArray(audits) ? (audits as CountSession[]) : [];
  }

  private write(sessions: CountSession[]): void {
    this.store.update((data) => ({ ...data, audits: sessions }));
  }
}
