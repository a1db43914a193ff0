import type { ServiceError } from './ServiceError';
import type { CollectionSlot } from './CollectionSlot';
import { realDelay, type LocalDelay } from './localDelay';

/** How long a local service takes to answer, so screens show their loading states as with the service. */
export const LOCAL_LATENCY_MS = 250;

export interface LocalCollectionOptions<T> {
  slot: CollectionSlot;
  /** The demo records a store starts with, written on the first read. */
  seed: () => readonly T[];
  idOf: (record: T) => string;
  /** Stored values that are records; the rest are dropped on reading. */
  isRecord?: (value: unknown) => value is T;
  notFound: (id: string) => ServiceError<string>;
  /** The refusal of a write that names a version the stored record has moved past. */
  stale?: () => ServiceError<string>;
  latencyMs?: number;
  delay?: LocalDelay;
}

interface Versioned {
  rowVersion?: number;
}

/**
 * One list of records of a local service, on the web view's storage: seeded on first read, found by id,
 * written whole, with the service's `row_version` rule and not-found answer.
 */
export class LocalCollection<T> {
  constructor(private readonly options: LocalCollectionOptions<T>) {}

  /** The answer time of the service it stands in for; an operation that answers sooner or later names its own. */
  settle(ms: number = this.options.latencyMs ?? LOCAL_LATENCY_MS): Promise<void> {
    return ms > 0 ? (this.options.delay ?? realDelay)(ms) : Promise.resolve();
  }

  all(): T[] {
    const stored = this.options.slot.read();
    if (Array.isArray(stored)) return this.options.isRecord ? stored.filter(this.options.isRecord) : (stored as T[]);
    const seeded = [...this.options.seed()];
    this.save(seeded);
    return seeded;
  }

  find(id: string): T | undefined {
    return this.all().find((record) => this.options.idOf(record) === id);
  }

  get(id: string): T {
    const found = this.find(id);
    if (found === undefined) throw this.options.notFound(id);
    return found;
  }

  save(records: readonly T[]): void {
    this.options.slot.write(records);
  }

  /** Newest first, as the service lists them. */
  insert(record: T): T {
    this.save([record, ...this.all()]);
    return record;
  }

  /**
   * The record changed in place. With `expectedVersion` the stored one must still be at it, and the
   * saved one moves one version on.
   */
  replace(id: string, change: (current: T) => T, expectedVersion?: number): T {
    const records = this.all();
    const index = records.findIndex((record) => this.options.idOf(record) === id);
    if (index < 0) throw this.options.notFound(id);
    const current = records[index] as T & Versioned;
    const versioned = expectedVersion !== undefined && current.rowVersion !== undefined;
    if (versioned && current.rowVersion !== expectedVersion) throw (this.options.stale ?? this.options.notFound)(id);
    const changed = change(current);
    const saved = versioned ? { ...changed, rowVersion: (current.rowVersion ?? 0) + 1 } : changed;
    this.save(records.map((record, at) => (at === index ? saved : record)));
    return saved;
  }

  /** An unknown id is refused, as the service answers 404. */
  remove(id: string): T {
    const records = this.all();
    const removed = this.get(id);
    this.save(records.filter((record) => this.options.idOf(record) !== id));
    return removed;
  }
}
