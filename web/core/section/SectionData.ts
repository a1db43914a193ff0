import type { SectionDataStatus } from './SectionDataStatus';

export interface SectionData<Data> {
  status: SectionDataStatus;
  /** The failure's text for the section's banner; null while nothing failed. */
  error: string | null;
  /** The last answer; the empty value until the first one. */
  data: Data;
  refresh: () => Promise<void>;
  /** Waits for a write, reloads, and answers what the write answered. */
  afterWrite: <Result>(write: Promise<Result>) => Promise<Result>;
}
