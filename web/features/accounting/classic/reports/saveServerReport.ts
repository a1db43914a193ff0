import { todayIso } from '../../../../core/dates/todayIso';
import { saveCsvToDownloads } from '../../../../core/host/nativeCommands';
import { fetchServerReport } from '../api/classicAccountingApi';
import { expectCsvHeader } from '../model/expectCsvHeader';
import type { ServerCsvReport } from '../model/serverCsvReports';

export const serverReportFileName = (report: ServerCsvReport, today: string = todayIso()) => `${report.filePrefix}_${today}.csv`;

/** Fetches the report, checks its header and saves the text as received into Downloads; gives the saved path. */
export async function saveServerReport(report: ServerCsvReport): Promise<string> {
  const text: unknown = await fetchServerReport(report.endpoint);
  if (typeof text !== 'string') throw new Error('Unexpected CSV format');
  expectCsvHeader(text, report.header);
  const { savedPath } = await saveCsvToDownloads(serverReportFileName(report), text);
  return savedPath;
}
