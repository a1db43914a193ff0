import { BUILD_SETTINGS } from '../../../core/config/buildSettings';
import { formatPdfMoney } from '../../../core/documents/pdf/formatPdfMoney';
import { classicBrandHeader } from '../../../core/documents/pdf/classicBrandHeader';
import { INVOICE_PDF_STYLES } from '../../../core/documents/pdf/invoicePdfStyles';
import type { PdfContent, PdfNode } from '../../../core/documents/pdf/pdfNode';
import { storeAddressLines } from '../../../core/documents/pdf/storeAddressLines';
import type { TransitReceipt } from '../model/TransitReceipt';

const ARROW = '#01a3a4';

function printedDate(value: string): string {
  try {
    const date = new Date(value);
    return new Intl.DateTimeFormat('en-US', { year: 'numeric', month: 'long', day: 'numeric' }).format(date);
  } catch {
    return value;
  }
}

function header(receipt: TransitReceipt): PdfNode {
  return {
    columns: [
      {
        width: '*',
        stack: [
          ...classicBrandHeader(100, 4),
          ...storeAddressLines(BUILD_SETTINGS.storeAddress).map((line) => ({ text: line, style: 'storeAddress' })),
        ],
      },
      {
        width: 200,
        stack: [
          { text: 'TRANSIT RECEIPT', fontSize: 22, bold: true, color: '#1a1a2e', alignment: 'right', margin: [0, 10, 0, 4] },
          { text: receipt.receipt_number, style: 'invoiceNumber', margin: [0, 0, 0, 4] },
          { text: printedDate(receipt.date), fontSize: 9, color: '#666666', alignment: 'right' },
        ],
      },
    ],
    margin: [0, 0, 0, 6],
  };
}

const end = (label: string, name: string): PdfNode => ({
  width: '*',
  stack: [
    { text: label, style: 'sectionLabel', margin: [0, 0, 0, 3] },
    { text: name, style: 'customerName' },
  ],
});

function route(receipt: TransitReceipt): PdfNode {
  const line = (x1: number, y1: number, x2: number, y2: number) => ({ type: 'line', x1, y1, x2, y2, lineWidth: 2, lineColor: ARROW });
  return {
    columns: [
      end('FROM', receipt.from_location),
      { width: 40, margin: [0, 8, 0, 0], canvas: [line(6, 8, 26, 8), line(26, 8, 20, 3), line(26, 8, 20, 13)] },
      end('TO', receipt.to_location),
    ],
    margin: [0, 0, 0, 16],
  };
}

function itemsTable(receipt: TransitReceipt): PdfNode {
  const head = [
    { text: 'ITEM', style: 'tableHeader' },
    { text: 'SERIAL / ID', style: 'tableHeader' },
    { text: 'QTY', style: 'tableHeader', alignment: 'center' },
    { text: 'UNIT COST', style: 'tableHeader', alignment: 'right' },
    { text: 'AMOUNT', style: 'tableHeader', alignment: 'right' },
  ];
  const rows = receipt.items.map((item) => {
    const unitCost = item.unit_cost || 0;
    return [
      { stack: [{ text: item.product_name, style: 'tableCellBold' }, { text: item.product_id, style: 'productId' }] },
      { text: item.serial_numbers?.length ? item.serial_numbers.join(', ') : item.product_id, style: 'serialNumber', margin: [0, 2, 0, 0] },
      { text: String(item.quantity), style: 'tableCell', alignment: 'center' },
      { text: formatPdfMoney(unitCost), style: 'tableCell', alignment: 'right' },
      { text: formatPdfMoney(unitCost * item.quantity), style: 'tableCellBold', alignment: 'right' },
    ];
  });
  return {
    table: { widths: ['*', 120, 40, 70, 70], headerRows: 1, dontBreakRows: true, body: [head, ...rows] },
    layout: {
      hLineWidth: (index: number) => (index <= 1 ? 0.5 : 0.3),
      hLineColor: (index: number) => (index <= 1 ? '#999999' : '#e0e0e0'),
      vLineWidth: () => 0,
      paddingTop: () => 6,
      paddingBottom: () => 6,
      paddingLeft: () => 4,
      paddingRight: () => 4,
    },
    margin: [0, 0, 0, 16],
  };
}

/** "Total Items:" and "Total Value:" of the receipt. */
export function receiptTotals(receipt: TransitReceipt): { items: number; value: string } {
  const items = receipt.items.reduce((sum, item) => sum + item.quantity, 0);
  const value = receipt.items.reduce((sum, item) => sum + (item.unit_cost || 0) * item.quantity, 0);
  return { items, value: formatPdfMoney(value) };
}

function totals(receipt: TransitReceipt): PdfNode {
  const { items, value } = receiptTotals(receipt);
  return {
    columns: [
      { width: '*', text: '' },
      {
        width: 200,
        table: {
          widths: ['*', 80],
          body: [
            [{ text: 'Total Items:', style: 'totalsLabel' }, { text: String(items), style: 'totalsValue' }],
            [{ text: 'Total Value:', style: 'totalsLabel' }, { text: value, style: 'totalsValue' }],
          ],
        },
        layout: { hLineWidth: () => 0, vLineWidth: () => 0, paddingTop: () => 3, paddingBottom: () => 3 },
      },
    ],
    margin: [0, 0, 0, 20],
  };
}

function signature(label: string, name?: string): PdfNode {
  return {
    width: '*',
    stack: [
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 200, y2: 0, lineWidth: 0.5, lineColor: '#666666' }], margin: [0, 20, 0, 4] },
      { text: label, style: 'signatureLabel' },
      ...(name ? [{ text: name, fontSize: 8, color: '#333333', margin: [0, 2, 0, 0] }] : []),
    ],
  };
}

/** The pdfmake definition of a transit receipt; English and US dollars whatever the interface language. */
export function buildTransitReceiptDocument(receipt: TransitReceipt): PdfNode {
  const content: PdfContent[] = [
    header(receipt),
    { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 552, y2: 0, lineWidth: 0.5, lineColor: '#cccccc' }], margin: [0, 4, 0, 14] },
    route(receipt),
    { text: 'MERCHANDISE', style: 'merchandiseLabel', margin: [0, 0, 0, 6] },
    itemsTable(receipt),
    totals(receipt),
    ...(receipt.notes ? [{ text: 'NOTES', style: 'notesTitle', margin: [0, 0, 0, 4] }, { text: receipt.notes, style: 'notesBody', margin: [0, 0, 0, 16] }] : []),
    { columns: [signature('Prepared By', receipt.prepared_by), signature('Received By')], margin: [0, 0, 0, 20] },
    { text: 'This receipt confirms the transfer of merchandise between locations. No sale or exchange of funds.', style: 'policyText', alignment: 'center', color: '#888888', margin: [0, 10, 0, 0] },
  ];
  return {
    pageSize: 'LETTER',
    pageOrientation: 'portrait',
    pageMargins: [30, 30, 30, 45],
    defaultStyle: { font: 'Roboto', fontSize: 8 },
    styles: INVOICE_PDF_STYLES,
    footer: (page: number, pages: number) => ({ text: `PAGE ${page} OF ${pages}`, style: 'pageNumber', margin: [30, 0, 30, 10] }),
    content,
  };
}
