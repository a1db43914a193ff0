import { saveFile } from '../../../core/documents/saveFile';
import type { RepPeriod } from '../model/repPeriods';
import { representativesCsv, type RepresentativeRow } from '../model/representativesCsv';

/** The shown rows as a CSV file with a byte-order mark, named after the period and today's UTC date; false when the user cancels. */
export function exportRepresentatives(rows: readonly RepresentativeRow[], period: RepPeriod, now: Date = new Date()): Promise<boolean> {
  const blob = new Blob(['\uFEFF', representativesCsv(rows)], { type: 'text/csv;charset=utf-8' });
  return saveFile(blob, `representatives-${period}-${now.toISOString().slice(0, 10)}.csv`, { name: 'CSV', extensions: ['csv'] });
}
