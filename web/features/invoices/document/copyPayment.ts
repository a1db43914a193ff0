import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { Invoice } from '../model/Invoice';
import { invoiceTaxRate } from './invoiceTaxRate';
import { BOX_FRAME } from './pdfFrames';
import { pdfText } from './pdfText';

/** The line above the total row is the table's only line. */
function totalsLayout(totalRow: number): object {
  return {
    hLineWidth: (line: number) => (line === totalRow ? 0.5 : 0),
    vLineWidth: () => 0,
    hLineColor: () => '#cccccc',
    paddingLeft: () => 0,
    paddingRight: () => 0,
    paddingTop: (line: number) => (line === totalRow ? 6 : 2),
    paddingBottom: () => 2,
  };
}

function row(label: string, value: string, bold = false): object[] {
  return [
    { text: label, style: 'totalsLabel', bold },
    { text: value, style: 'totalsValue', bold },
  ];
}

/** The totals box at the right edge: merchandise, extra costs, tax, total, payments and terms. */
export function copyPayment(invoice: Invoice, extraCosts: number): object {
  const usd = (amount: number) => usdFormatter.format(amount);
  const body: object[][] = [row(pdfText('merchandise'), usd(invoice.subtotal))];
  if (extraCosts > 0) body.push(row(pdfText('extraCosts'), usd(extraCosts)));
  body.push(row(pdfText('tax', { rate: invoiceTaxRate(invoice.tax, invoice.subtotal) }), usd(invoice.tax)));
  const totalRow = body.length;
  body.push([
    { text: pdfText('total'), style: 'totalAmount' },
    { text: usd(invoice.total), style: 'totalAmountValue' },
  ]);
  if (invoice.amountPaid > 0) {
    body.push(row(pdfText('amountPaid'), usd(invoice.amountPaid)));
    body.push(row(pdfText('balanceDue'), usd(invoice.balanceDue), true));
  }
  if (invoice.paymentTerms.trim()) {
    body.push([{ text: pdfText('terms', { terms: invoice.paymentTerms }), colSpan: 2, color: '#666666', margin: [0, 4, 0, 0] }, {}]);
  }
  return {
    columns: [
      { width: '*', text: '' },
      {
        width: 220,
        unbreakable: true,
        table: {
          widths: ['*'],
          body: [[{ margin: [8, 8, 8, 8], stack: [{ text: pdfText('paymentInformation'), style: 'sectionLabel', margin: [0, 0, 0, 6] }, { table: { widths: ['*', 'auto'], body }, layout: totalsLayout(totalRow) }] }]],
        },
        layout: BOX_FRAME,
      },
    ],
    margin: [0, 4, 0, 12],
  };
}
