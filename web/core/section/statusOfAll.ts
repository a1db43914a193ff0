import type { SectionData } from './SectionData';
import type { SectionDataStatus } from './SectionDataStatus';

export interface CombinedStatus {
  status: SectionDataStatus;
  /** The first failure's text, in the order the reads were given. */
  error: string | null;
  reading: boolean;
}

/** Where a section shows several lists as one: failed if one failed, loading until all have come. */
export function statusOfAll(reads: readonly Pick<SectionData<unknown>, 'status' | 'error' | 'reading'>[]): CombinedStatus {
  const failed = reads.find((read) => read.status === 'error');
  const status: SectionDataStatus = failed ? 'error' : reads.some((read) => read.status === 'loading') ? 'loading' : 'ready';
  return { status, error: failed?.error ?? null, reading: reads.some((read) => read.reading) };
}
