import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { INVOICE_COPY_TITLES, type InvoiceCopyType } from './InvoiceCopyOptions';
import { classicBrandHeader } from '../../../../core/documents/pdf/classicBrandHeader';
import type { PdfContent } from '../../../../core/documents/pdf/pdfNode';
import { pseudoBarcode } from './pseudoBarcode';
import { storeAddressLines } from '../../../../core/documents/pdf/storeAddressLines';

export const PDF_CONTENT_WIDTH = 552;

export function invoicePdfHeader(invoice: InvoiceRecord, copyType: InvoiceCopyType): PdfContent[] {
  const number = invoice.invoice_number || 'INVOICE';
  return [
    {
      columns: [
        {
          width: '*',
          stack: [
            ...classicBrandHeader(120, 2),
            ...storeAddressLines(BUILD_SETTINGS.storeAddress).map((line) => ({ text: line, style: 'storeAddress' })),
            { text: INVOICE_COPY_TITLES[copyType], style: 'title', margin: [0, 6, 0, 2] },
            { text: 'DELIVERY AND MERCHANDISE RECORD', style: 'companySubtitle' },
          ],
        },
        {
          width: 160,
          alignment: 'right',
          margin: [0, 30, 0, 0],
          stack: [
            { ...pseudoBarcode(number, 150, 35), alignment: 'right' },
            { text: number, style: 'invoiceNumber', margin: [0, 4, 0, 4] },
          ],
        },
      ],
    },
    {
      canvas: [{ type: 'line', x1: 0, y1: 0, x2: PDF_CONTENT_WIDTH, y2: 0, lineWidth: 0.5, lineColor: '#cccccc' }],
      margin: [0, 8, 0, 10],
    },
  ];
}
