import { EXPORT_FAILED, exportReportCsv } from './exportReportCsv';

/** Exports the text; a cancel stays silent, a failure puts its text in the report's banner. */
export async function exportToBanner(text: string, defaultName: string, showError: (text: string | null) => void): Promise<void> {
  showError(null);
  try {
    await exportReportCsv(text, defaultName);
  } catch {
    showError(EXPORT_FAILED);
  }
}
