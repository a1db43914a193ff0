import type { InvoiceRecord } from '../model/InvoiceRecord';
import type { InvoiceCopyOptions } from './InvoiceCopyOptions';
import { invoicePdfClosing } from './invoicePdfClosing';
import { invoicePdfHeader } from './invoicePdfHeader';
import { invoicePdfItemsTable } from './invoicePdfItemsTable';
import { invoicePdfParties } from './invoicePdfParties';
import { INVOICE_PDF_STYLES } from '../../../../core/documents/pdf/invoicePdfStyles';
import { invoicePdfTotals } from './invoicePdfTotals';
import type { PdfContent } from '../../../../core/documents/pdf/pdfNode';

function invoicePdfCopy(invoice: InvoiceRecord, options: InvoiceCopyOptions): PdfContent[] {
  return [
    ...invoicePdfHeader(invoice, options.copyType),
    invoicePdfParties(invoice),
    { text: 'MERCHANDISE', style: 'merchandiseLabel', margin: [0, 0, 0, 6] },
    invoicePdfItemsTable(invoice),
    invoicePdfTotals(invoice),
    ...invoicePdfClosing(invoice, options),
  ];
}

/** The printable document: one invoice, or a loading ticket and a customer copy for a delivery packet. */
export function buildInvoicePdfDefinition(invoice: InvoiceRecord) {
  const content: PdfContent[] = invoice.print_delivery_packet
    ? [
        ...invoicePdfCopy(invoice, { copyType: 'loading-ticket', includeAcknowledgement: true }),
        { text: '', pageBreak: 'after' },
        ...invoicePdfCopy(invoice, { copyType: 'customer-copy', includeAcknowledgement: true }),
      ]
    : invoicePdfCopy(invoice, { copyType: 'invoice', includeAcknowledgement: false });
  return {
    pageSize: 'LETTER',
    pageOrientation: 'portrait',
    pageMargins: [30, 30, 30, 45],
    styles: INVOICE_PDF_STYLES,
    defaultStyle: { font: 'Roboto', fontSize: 8 },
    footer: (currentPage: number, pageCount: number) => ({
      text: `PAGE ${currentPage} OF ${pageCount}`,
      style: 'pageNumber',
      margin: [30, 0, 30, 10],
    }),
    content,
  };
}
