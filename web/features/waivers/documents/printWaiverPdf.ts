import { printPdfFile } from '../../../core/documents/printPdfFile';
import { buildWaiverPdf } from './buildWaiverPdf';
import type { WaiverDocumentInput } from './WaiverDocumentInput';
import { waiverPdfFileName } from './waiverPdfFileName';

export async function printWaiverPdf(input: WaiverDocumentInput): Promise<void> {
  await printPdfFile(await buildWaiverPdf(input), waiverPdfFileName(input));
}
