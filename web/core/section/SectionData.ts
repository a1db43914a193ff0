import type { SectionDataStatus } from './SectionDataStatus';

export interface SectionData<Data> {
  status: SectionDataStatus;
  /** The failure's text for the section's banner; null while nothing failed. */
  error: string | null;
  /** The last answer; the empty value until the first one. */
  data: Data;
  /** A read is under way: the first, a reload, or the read of a new query. */
  reading: boolean;
  refresh: () => Promise<void>;
  /** Waits for a write, reloads, and answers what the write answered. */
  afterWrite: <Result>(write: Promise<Result>) => Promise<Result>;
  /** Puts a change in place without reading again, e.g. what a write answered or a further page. */
  update: (change: (data: Data) => Data) => void;
}
