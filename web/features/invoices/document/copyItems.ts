import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { InvoiceLine } from '../model/Invoice';
import { pdfText } from './pdfText';

const COLUMNS = 5;

const ITEM_LINES = {
  hLineWidth: (row: number, node: { table: { body: unknown[] } }) => (row === 0 || row === 1 || row === node.table.body.length ? 0.5 : 0.25),
  hLineColor: (row: number, node: { table: { body: unknown[] } }) => (row === 0 || row === 1 || row === node.table.body.length ? '#cccccc' : '#e5e5e5'),
  vLineWidth: (column: number) => (column === 0 || column === COLUMNS ? 0.5 : 0),
  vLineColor: () => '#cccccc',
  paddingLeft: (column: number) => (column === 0 ? 6 : 4),
  paddingRight: (column: number) => (column === COLUMNS - 1 ? 6 : 4),
  paddingTop: () => 5,
  paddingBottom: () => 5,
  fillColor: (row: number) => (row === 0 ? '#f5f5f5' : null),
};

function serialCell(line: InvoiceLine): object {
  if (line.serialUnits.length === 0) return { text: pdfText('noSerial'), style: 'noSerial' };
  return { stack: line.serialUnits.map((serial) => ({ text: serial, style: 'serialNumber' })) };
}

function lineRow(line: InvoiceLine): object[] {
  return [
    { text: line.productName, style: 'tableCellBold' },
    serialCell(line),
    { text: String(line.quantity), style: 'tableCell', alignment: 'center' },
    { text: usdFormatter.format(line.unitPrice), style: 'tableCell', alignment: 'right' },
    { text: usdFormatter.format(line.subtotal), style: 'tableCellBold', alignment: 'right' },
  ];
}

function extraCostsRow(extraCosts: number): object[] {
  const amount = usdFormatter.format(extraCosts);
  return [
    { stack: [{ text: pdfText('extraCosts'), style: 'feeLabel' }, { text: pdfText('serviceFee'), style: 'feeSubLabel' }] },
    { text: '' },
    { text: '1', style: 'tableCell', alignment: 'center' },
    { text: amount, style: 'tableCell', alignment: 'right' },
    { text: amount, style: 'tableCellBold', alignment: 'right' },
  ];
}

/** The merchandise table: one row per line, then the extra costs when there are any. */
export function copyItems(lines: readonly InvoiceLine[], extraCosts: number): object[] {
  const header = [
    { text: pdfText('table.description'), style: 'tableHeader' },
    { text: pdfText('table.serials'), style: 'tableHeader' },
    { text: pdfText('table.qty'), style: 'tableHeader', alignment: 'center' },
    { text: pdfText('table.unit'), style: 'tableHeader', alignment: 'right' },
    { text: pdfText('table.amount'), style: 'tableHeader', alignment: 'right' },
  ];
  const body = [header, ...lines.map(lineRow)];
  if (extraCosts > 0) body.push(extraCostsRow(extraCosts));
  return [
    { text: pdfText('merchandiseHeading'), style: 'merchandiseLabel', margin: [0, 0, 0, 6] },
    { table: { headerRows: 1, dontBreakRows: true, widths: ['*', 90, 30, 55, 60], body }, layout: ITEM_LINES, margin: [0, 0, 0, 12] },
  ];
}
