import { formatDate } from '../../../../core/dates/formatDate';
import type { InvoiceRecord } from '../model/InvoiceRecord';
import { PDF_CONTENT_WIDTH } from './invoicePdfHeader';
import { plainBox } from './pdfBox';
import type { PdfContent } from '../../../../core/documents/pdf/pdfNode';

const LONG_DATE: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'long', day: 'numeric' };

function orderRows(invoice: InvoiceRecord): [string, string][] {
  const rows: [string, string][] = [
    ['Invoice #', invoice.invoice_number],
    ['Invoice Date', formatDate(invoice.invoice_date, LONG_DATE)],
    ['Due Date', formatDate(invoice.due_date, LONG_DATE)],
    ['Status', String(invoice.status ?? '').toUpperCase()],
    ['Document Type', invoice.print_delivery_packet ? 'Delivery Packet' : 'Invoice'],
  ];
  if (invoice.sales_rep?.name) rows.push(['Sales Rep', invoice.sales_rep.name]);
  return rows;
}

export function invoicePdfParties(invoice: InvoiceRecord): PdfContent {
  const { customer } = invoice;
  const details = [customer?.phone, customer?.email, customer?.address].filter(Boolean) as string[];
  const soldTo = plainBox([
    { text: 'SOLD TO', style: 'sectionLabel', margin: [0, 0, 0, 4] },
    { text: customer?.name ?? '', style: 'customerName', margin: [0, 0, 0, 2] },
    ...details.map((text) => ({ text, style: 'customerDetail', margin: [0, 0, 0, 1] })),
  ]);
  const cell = (text: string, style: string) => ({ text, style });
  const orderInfo = plainBox([
    { text: 'ORDER INFORMATION', style: 'sectionLabel', margin: [0, 0, 0, 4] },
    {
      table: {
        widths: [70, '*'],
        body: orderRows(invoice).map(([label, value]) => [cell(label, 'orderInfoLabel'), cell(value, 'orderInfoValue')]),
      },
      layout: {
        defaultBorder: false,
        hLineWidth: () => 0,
        vLineWidth: () => 0,
        paddingLeft: () => 0,
        paddingRight: () => 4,
        paddingTop: () => 1,
        paddingBottom: () => 1,
      },
    },
  ]);
  return { columns: [{ width: '48%', stack: [soldTo] }, { width: '48%', stack: [orderInfo] }], columnGap: PDF_CONTENT_WIDTH * 0.04, margin: [0, 0, 0, 12] };
}
