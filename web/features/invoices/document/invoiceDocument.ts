import type { InvoiceCopy } from './InvoiceCopy';
import type { InvoiceDocumentInput } from './InvoiceDocumentInput';
import { copyClosing } from './copyClosing';
import { copyHeader } from './copyHeader';
import { copyItems } from './copyItems';
import { copyParties } from './copyParties';
import { copyPayment } from './copyPayment';
import { invoiceExtraCosts } from './invoiceExtraCosts';
import { INVOICE_DOCUMENT_STYLES } from './invoiceDocumentStyles';
import { pdfText } from './pdfText';

function copyContent(input: InvoiceDocumentInput, copy: InvoiceCopy): object[] {
  const extraCosts = invoiceExtraCosts(input.invoice);
  return [
    ...copyHeader(input, copy),
    copyParties(input, copy),
    ...copyItems(input.invoice.lines, extraCosts),
    copyPayment(input.invoice, extraCosts),
    ...copyClosing(input.invoice, copy),
  ];
}

function content(input: InvoiceDocumentInput): object[] {
  if (input.variant === 'invoice') return copyContent(input, { kind: 'invoice', signatures: false });
  return [
    ...copyContent(input, { kind: 'loading-ticket', signatures: true }),
    { text: '', pageBreak: 'after' },
    ...copyContent(input, { kind: 'customer-copy', signatures: true }),
  ];
}

/** The document definition of a suite invoice: one copy, or the two of a delivery packet each on its own page. */
export function invoiceDocument(input: InvoiceDocumentInput): object {
  return {
    pageSize: 'LETTER',
    pageOrientation: 'portrait',
    pageMargins: [30, 30, 30, 45],
    info: { title: pdfText('documentTitle', { number: input.invoice.number }) },
    defaultStyle: { font: 'Roboto', fontSize: 8 },
    styles: INVOICE_DOCUMENT_STYLES,
    footer: (current: number, total: number) => ({ text: pdfText('page', { current, total }), style: 'pageNumber', margin: [30, 0, 30, 10] }),
    content: content(input),
  };
}
