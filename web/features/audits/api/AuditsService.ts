import type { CountSession } from '../model/CountSession';
import type { TrailPage } from '../trail/TrailEvent';

/**
 * Counts of the workspace and the stock trail of the store. The count key is the count's `storeId`
 * over the API and its `id` locally.
 */
export interface AuditsService {
  /** `offset`: the number of trail events already loaded. */
  trail(offset?: number): Promise<TrailPage>;
  /** Newest `startedAt` first. */
  list(): Promise<CountSession[]>;
  /** `category`: none for all merchandise. */
  start(scope: string, category?: string): Promise<CountSession>;
  scan(countKey: string, code: string): Promise<CountSession>;
  markMissing(countKey: string, productKey: string): Promise<CountSession>;
  /** `quantity`: a whole number of 0 or more, or null to clear. */
  setCount(countKey: string, productKey: string, quantity: number | null): Promise<CountSession>;
  complete(countKey: string): Promise<CountSession>;
  cancel(countKey: string): Promise<CountSession>;
}
