import type { WaiverDocumentInput } from './WaiverDocumentInput';
import { waiverDocumentT } from './waiverDocumentText';

/** The readable name a waiver's PDF is saved under. */
export function waiverPdfFileName({ template, data, blank }: WaiverDocumentInput): string {
  if (blank || !data.number) return waiverDocumentT(template)('pdf.filenameBlank', { title: template.title });
  return `${data.number} - ${template.title}.pdf`;
}
