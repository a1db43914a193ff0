import type { Invoice } from '../model/Invoice';
import type { InvoiceCopy } from './InvoiceCopy';
import { boxed, rule } from './pdfFrames';
import { pdfText } from './pdfText';

const WARRANTY_FRAME = {
  hLineWidth: () => 0.7,
  vLineWidth: () => 0.7,
  hLineColor: () => '#7fd0d0',
  vLineColor: () => '#7fd0d0',
  fillColor: () => '#f2fbfb',
  paddingLeft: () => 7,
  paddingRight: () => 7,
  paddingTop: () => 6,
  paddingBottom: () => 6,
};

function warrantyBox(years: number): object {
  return {
    table: {
      widths: ['*'],
      body: [
        [
          {
            stack: [
              { text: pdfText('warrantyCoverage'), style: 'warrantyTitle', margin: [0, 0, 0, 4] },
              {
                columns: [
                  { width: 'auto', text: pdfText('warrantyYears', { count: years }), style: 'warrantyHeadline' },
                  { width: '*', text: pdfText('extendedWarranty'), style: 'warrantyHeadlineCaption', margin: [6, 5, 0, 0] },
                ],
              },
            ],
          },
        ],
      ],
    },
    layout: WARRANTY_FRAME,
    margin: [0, 0, 0, 6],
  };
}

function receiptBox(): object {
  return boxed(
    [
      { text: pdfText('receiptAcknowledgement'), style: 'notesTitle', margin: [0, 0, 0, 10] },
      rule(180, '#999999', [0, 0, 0, 3]),
      { text: pdfText('receivedBy'), style: 'signatureLabel', margin: [0, 0, 0, 12] },
      rule(120, '#999999', [0, 0, 0, 3]),
      { text: pdfText('date'), style: 'signatureLabel', margin: [0, 0, 0, 8] },
      { text: pdfText('storeDocument'), style: 'copyLabel', alignment: 'left' },
    ],
    '*',
    6,
  );
}

function copyFooter(copy: InvoiceCopy): object {
  if (copy.kind === 'customer-copy') return { text: pdfText('customerKeeps'), style: 'copyLabel', margin: [0, 8, 0, 0] };
  if (copy.signatures) return receiptBox();
  return { text: pdfText('thankYou'), style: 'thankYou', margin: [0, 8, 0, 0] };
}

/** Notes, then warranty and the copy's own ending kept together on one page. */
export function copyClosing(invoice: Invoice, copy: InvoiceCopy): object[] {
  const blocks: object[] = [];
  if (invoice.notes.trim()) {
    blocks.push({ text: pdfText('notes'), style: 'notesTitle' });
    blocks.push({ text: invoice.notes, style: 'notesBody', margin: [0, 0, 0, 8] });
    blocks.push(rule(300, '#dddddd', [0, 0, 0, 8]));
  }
  const group: object[] = [];
  if (invoice.warrantyYears) group.push(warrantyBox(invoice.warrantyYears));
  group.push(copyFooter(copy));
  blocks.push({ stack: group, unbreakable: true });
  return blocks;
}
