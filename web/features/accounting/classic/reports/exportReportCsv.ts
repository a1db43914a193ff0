import { saveDialog } from '../../../../core/host/saveDialog';
import { writeFile } from '../../../../core/host/writeFile';

export type ExportOutcome = 'saved' | 'cancelled';

/**
 * Offers the text in the host's save dialog and writes it, UTF-8, to the chosen file. A cancel writes nothing;
 * any failure (the dialog, the write, no desktop host) rejects, so it is never taken for a saved file.
 */
export async function exportReportCsv(text: string, defaultName: string): Promise<ExportOutcome> {
  const path = await saveDialog({ defaultPath: defaultName, filters: [{ name: 'CSV', extensions: ['csv'] }] });
  if (!path) return 'cancelled';
  await writeFile(path, new TextEncoder().encode(text));
  return 'saved';
}

export const EXPORT_FAILED = 'Could not save the CSV file. Please try again.';
