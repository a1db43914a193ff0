import { invoiceStatusLabel } from '../rules/invoiceLabels';
import { invoiceText } from '../rules/invoiceText';
import type { InvoiceCopy } from './InvoiceCopy';
import type { InvoiceDocumentInput } from './InvoiceDocumentInput';
import { formatDocumentDate } from './formatDocumentDate';
import { boxed } from './pdfFrames';
import { pdfText } from './pdfText';

const NO_LINES = {
  hLineWidth: () => 0,
  vLineWidth: () => 0,
  paddingLeft: () => 0,
  paddingRight: () => 4,
  paddingTop: () => 1,
  paddingBottom: () => 1,
};

function orderRows({ invoice, representative }: InvoiceDocumentInput, copy: InvoiceCopy): [string, string][] {
  const rows: [string, string][] = [
    [pdfText('invoiceNumber'), invoice.number],
    [pdfText('invoiceDate'), formatDocumentDate(invoice.invoiceDate)],
    [pdfText('dueDate'), formatDocumentDate(invoice.dueDate)],
    [pdfText('status'), invoiceStatusLabel(invoice.status).toUpperCase()],
    [pdfText('documentType'), copy.kind === 'invoice' ? pdfText('invoice') : invoiceText('pdfPreview.deliveryPacket')],
  ];
  if (representative) rows.push([pdfText('salesRep'), representative]);
  return rows;
}

/** "Sold to" and the order information, side by side. */
export function copyParties(input: InvoiceDocumentInput, copy: InvoiceCopy): object {
  const { invoice } = input;
  const contact = [invoice.customerPhone, invoice.customerEmail, invoice.customerAddress]
    .filter((line) => line.trim() !== '')
    .map((text) => ({ text, style: 'customerDetail', margin: [0, 1, 0, 0] }));
  return {
    columns: [
      boxed([{ text: pdfText('soldTo'), style: 'sectionLabel' }, { text: invoice.customerName, style: 'customerName' }, ...contact], '48%', 8),
      boxed(
        [
          { text: pdfText('orderInformation'), style: 'sectionLabel' },
          {
            table: {
              widths: [70, '*'],
              body: orderRows(input, copy).map(([label, value]) => [
                { text: label, style: 'orderInfoLabel' },
                { text: value, style: 'orderInfoValue' },
              ]),
            },
            layout: NO_LINES,
          },
        ],
        '48%',
        8,
      ),
    ],
    // The engine takes the gap in points only: 4 % of the 552 pt content width.
    columnGap: 22.08,
    margin: [0, 0, 0, 12],
  };
}
