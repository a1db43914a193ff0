import type { ClassicInvoiceLine, InvoiceRecord } from '../model/InvoiceRecord';
import { formatPdfMoney } from '../../../../core/documents/pdf/formatPdfMoney';
import type { PdfNode } from '../../../../core/documents/pdf/pdfNode';

const NO_MSRP = '—';

const right = (text: string, style = 'tableCell') => ({ text, style, alignment: 'right' });

function invoicePdfItemRow(line: ClassicInvoiceLine, showMsrp: boolean): PdfNode[] {
  const serials = line.serial_numbers ?? [];
  const row: PdfNode[] = [
    {
      text: [
        { text: line.product_name, style: 'tableCellBold' },
        ...(line.product_id ? ['\n', { text: line.product_id.toUpperCase(), style: 'productId' }] : []),
      ],
    },
    serials.length
      ? { stack: serials.map((serial) => ({ text: serial, style: 'serialNumber' })) }
      : { text: 'No serial captured', style: 'noSerial' },
    { text: String(line.quantity), style: 'tableCell', alignment: 'center' },
    right(formatPdfMoney(line.unit_price)),
  ];
  if (showMsrp) row.push(right(line.msrp === null || line.msrp === undefined ? NO_MSRP : formatPdfMoney(line.msrp)));
  row.push(right(formatPdfMoney(line.subtotal), 'tableCellBold'));
  return row;
}

function invoicePdfFeeRow(label: string, fee: number, showMsrp: boolean): PdfNode[] {
  const row: PdfNode[] = [
    { text: [{ text: label, style: 'feeLabel' }, '\n', { text: 'Service Fee', style: 'feeSubLabel' }] },
    { text: '' },
    { text: '1', style: 'tableCell', alignment: 'center' },
    right(formatPdfMoney(fee)),
  ];
  if (showMsrp) row.push(right(NO_MSRP));
  row.push(right(formatPdfMoney(fee), 'tableCellBold'));
  return row;
}

function invoicePdfTableLayout(columns: number): PdfNode {
  return {
    hLineWidth: (i: number, node: { table: { body: unknown[] } }) =>
      i === 0 || i === 1 || i === node.table.body.length ? 0.5 : 0.25,
    hLineColor: (i: number, node: { table: { body: unknown[] } }) =>
      i === 0 || i === 1 || i === node.table.body.length ? '#cccccc' : '#e5e5e5',
    vLineWidth: (i: number) => (i === 0 || i === columns ? 0.5 : 0),
    vLineColor: () => '#cccccc',
    paddingTop: () => 5,
    paddingBottom: () => 5,
    paddingLeft: (i: number) => (i === 0 ? 6 : 4),
    paddingRight: (i: number) => (i === columns - 1 ? 6 : 4),
    fillColor: (row: number) => (row === 0 ? '#f5f5f5' : null),
  };
}

export function invoicePdfItemsTable(invoice: InvoiceRecord): PdfNode {
  const showMsrp = invoice.show_msrp === true;
  const header = [
    { text: 'ITEM DESCRIPTION', style: 'tableHeader' },
    { text: 'SERIALS', style: 'tableHeader' },
    { text: 'QTY', style: 'tableHeader', alignment: 'center' },
    { text: 'UNIT', style: 'tableHeader', alignment: 'right' },
    ...(showMsrp ? [{ text: 'MSRP', style: 'tableHeader', alignment: 'right' }] : []),
    { text: 'AMOUNT', style: 'tableHeader', alignment: 'right' },
  ];
  const body = [header, ...(invoice.line_items ?? []).map((line) => invoicePdfItemRow(line, showMsrp))];
  if (invoice.delivery_fee > 0) body.push(invoicePdfFeeRow('Delivery', invoice.delivery_fee, showMsrp));
  if (invoice.installation_fee > 0) body.push(invoicePdfFeeRow('Installation', invoice.installation_fee, showMsrp));
  return {
    table: {
      headerRows: 1,
      dontBreakRows: true,
      widths: showMsrp ? ['*', 80, 28, 50, 50, 55] : ['*', 90, 30, 55, 60],
      body,
    },
    layout: invoicePdfTableLayout(header.length),
    margin: [0, 0, 0, 12],
  };
}
