import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { saveFile } from '../../../core/documents/saveFile';
import { savePdfFile } from '../../../core/documents/savePdfFile';
import { reportFileName } from './reportFileName';
import { statisticsPdfDocument } from './statisticsPdfDocument';
import type { StatisticsReport } from './StatisticsReport';
import { xlsxWorkbook } from './xlsxWorkbook';

const XLSX_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** False when the user cancelled the save dialog; rejects when the file cannot be made. */
export async function downloadReportPdf(report: StatisticsReport): Promise<boolean> {
  return savePdfFile(await createPdfBlob(statisticsPdfDocument(report)), reportFileName(report, 'pdf'));
}

export async function downloadReportXlsx(report: StatisticsReport): Promise<boolean> {
  const bytes = xlsxWorkbook(report);
  return saveFile(new Blob([bytes.slice()], { type: XLSX_TYPE }), reportFileName(report, 'xlsx'), { name: 'Excel', extensions: ['xlsx'] });
}
