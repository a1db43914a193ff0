import type { InvoiceRecord } from '../model/InvoiceRecord';
import { formatPdfMoney } from '../../../../core/documents/pdf/formatPdfMoney';
import { plainBox } from './pdfBox';
import type { PdfNode } from '../../../../core/documents/pdf/pdfNode';

type TotalsRow = PdfNode[];

const row = (label: string, amount: number, bold = false): TotalsRow => [
  { text: label, style: 'totalsLabel', bold },
  { text: formatPdfMoney(amount), style: 'totalsValue', bold },
];

/** Amounts as the service computed them; only a missing balance is worked out here. */
export function invoicePdfTotalsRows(invoice: InvoiceRecord): TotalsRow[] {
  const rows: TotalsRow[] = [row('Merchandise', invoice.subtotal)];
  if (invoice.delivery_fee > 0) rows.push(row('Delivery', invoice.delivery_fee));
  if (invoice.installation_fee > 0) rows.push(row('Installation', invoice.installation_fee));
  if (invoice.discount && invoice.discount_amount > 0) {
    rows.push([
      { text: 'Discount', style: 'totalsLabel' },
      { text: `-${formatPdfMoney(invoice.discount_amount)}`, style: 'totalsValue' },
    ]);
  }
  rows.push(row(`Tax (${(invoice.tax_rate * 100).toFixed(2)}%)`, invoice.tax));
  rows.push([
    { text: 'TOTAL', style: 'totalAmount' },
    { text: formatPdfMoney(invoice.total), style: 'totalAmountValue' },
  ]);
  if (invoice.amount_paid > 0) {
    rows.push(row('Amount Paid', invoice.amount_paid));
    rows.push(row('Balance Due', invoice.balance_due ?? invoice.total - invoice.amount_paid, true));
  }
  if (invoice.payment_terms) {
    rows.push([{ text: `Terms: ${invoice.payment_terms}`, colSpan: 2, color: '#666666', margin: [0, 4, 0, 0] }, {}]);
  }
  return rows;
}

export function invoicePdfTotals(invoice: InvoiceRecord): PdfNode {
  const rows = invoicePdfTotalsRows(invoice);
  const totalIndex = rows.findIndex((cells) => cells[0].text === 'TOTAL');
  const payment = plainBox([
    { text: 'PAYMENT INFORMATION', style: 'sectionLabel', margin: [0, 0, 0, 6] },
    {
      table: { widths: ['*', 'auto'], body: rows },
      layout: {
        hLineWidth: (i: number) => (i === totalIndex ? 0.5 : 0),
        hLineColor: () => '#cccccc',
        vLineWidth: () => 0,
        paddingLeft: () => 0,
        paddingRight: () => 0,
        paddingTop: (i: number) => (i === totalIndex ? 6 : 2),
        paddingBottom: () => 2,
      },
    },
  ]);
  return {
    table: { widths: ['*', 220], dontBreakRows: true, body: [[{ text: '' }, payment]] },
    layout: 'noBorders',
    margin: [0, 4, 0, 12],
  };
}
