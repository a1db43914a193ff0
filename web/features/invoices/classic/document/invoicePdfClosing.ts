import type { InvoiceRecord } from '../model/InvoiceRecord';
import type { InvoiceCopyOptions } from './InvoiceCopyOptions';
import { pdfBox, pdfRule, plainBox } from './pdfBox';
import type { PdfContent, PdfNode } from '../../../../core/documents/pdf/pdfNode';
import { warrantyTexts } from './warrantyTexts';

const DISCLAIMER =
  'No monetary returns. We are not responsible for equipment that was not installed by our company.';

const warrantyRow = (label: string, value: string): PdfNode => ({
  columns: [
    { text: label, style: 'warrantyRowLabel' },
    { text: value, style: 'warrantyRowValue' },
  ],
  margin: [0, 0, 0, 1],
});

function warrantyBox(invoice: InvoiceRecord): PdfNode {
  const { coverage, extendedRow } = warrantyTexts(invoice.extended_warranty_years);
  return pdfBox(
    [
      { text: 'WARRANTY COVERAGE', style: 'warrantyTitle', margin: [0, 0, 0, 4] },
      {
        columns: [
          { text: coverage, style: 'warrantyHeadline', width: 'auto' },
          { text: 'TOTAL COVERAGE', style: 'warrantyHeadlineCaption', margin: [6, 5, 0, 0] },
        ],
        margin: [0, 0, 0, 5],
      },
      pdfRule(300, '#bfe6e6', [0, 0, 0, 4]),
      warrantyRow('Standard warranty', '1 month'),
      ...(extendedRow ? [warrantyRow('Extended warranty', extendedRow)] : []),
      pdfRule(300, '#bfe6e6', [0, 5, 0, 4]),
      { text: DISCLAIMER, style: 'warrantyDisclaimer' },
    ],
    { borderWidth: 0.7, borderColor: '#7fd0d0', padding: [7, 6, 7, 6], fill: '#f2fbfb' },
    { margin: [0, 0, 0, 6] },
  );
}

function copyEnding({ copyType, includeAcknowledgement }: InvoiceCopyOptions): PdfContent {
  if (copyType === 'customer-copy') return { text: 'Customer keeps this copy', style: 'copyLabel', margin: [0, 8, 0, 0] };
  if (includeAcknowledgement) {
    return plainBox(
      [
        { text: 'RECEIPT ACKNOWLEDGEMENT', style: 'notesTitle', margin: [0, 0, 0, 10] },
        pdfRule(180, '#999999', [0, 0, 0, 3]),
        { text: 'Received / Signed By', style: 'signatureLabel', margin: [0, 0, 0, 12] },
        pdfRule(120, '#999999', [0, 0, 0, 3]),
        { text: 'Date', style: 'signatureLabel', margin: [0, 0, 0, 8] },
        { text: 'Store document', style: 'copyLabel', alignment: 'left' },
      ],
      6,
    );
  }
  return { text: 'Thank you for your business.', style: 'thankYou', margin: [0, 8, 0, 0] };
}

export function invoicePdfClosing(invoice: InvoiceRecord, options: InvoiceCopyOptions): PdfContent[] {
  const notes: PdfContent[] = invoice.notes
    ? [
        { text: [{ text: 'NOTES\n', style: 'notesTitle' }, { text: invoice.notes, style: 'notesBody' }], margin: [0, 0, 0, 8] },
        pdfRule(300, '#dddddd', [0, 0, 0, 8]),
      ]
    : [];
  return [...notes, { stack: [warrantyBox(invoice), copyEnding(options)], unbreakable: true }];
}
