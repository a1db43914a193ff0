import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { translate } from '../../../core/i18n/translate';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnReasonLabel, returnResolutionLabel, returnStatusLabel } from '../model/returnLabels';
import { returnValue } from '../rules/returnValue';
import { receiptMoment, returnResolutionLines } from './returnResolutionLines';

export interface ReturnReceiptInput {
  record: ReturnRecord;
  store: { name: string; location?: string };
  /** The returned product's SKU when the catalogue knows it. */
  sku?: string;
}

const MUTED = '#57655f';
const GREEN = '#08764f';
const text = (key: string, values?: Record<string, unknown>) => translate('returns', `pdf.${key}`, values);
const label = (key: string) => ({ text: text(key), bold: true, color: MUTED });

const OUTCOME_STATE: Record<string, string> = { Restocked: 'restocked', 'Sent to repair': 'sentToRepair' };

function merchandiseState(record: ReturnRecord): string {
  if (record.outcome) return text(`merchandiseState.${OUTCOME_STATE[record.outcome] ?? 'writtenOff'}`);
  if (record.status === 'Received') return text('merchandiseState.awaitingInspection');
  return returnStatusLabel(record.status);
}

export function returnReceiptFileName(record: Pick<ReturnRecord, 'number'>): string {
  return `${record.number}-receipt.pdf`;
}

/** The one-page receipt a customer takes home, in the current language. */
export function returnReceiptDocument({ record, store, sku }: ReturnReceiptInput): object {
  const money = (amount: number) => usdFormatter.format(amount);
  const notProvided = text('notProvided');
  const storeLine = [store.name, store.location].filter((part) => part && part.trim() !== '').join(' · ');
  const lightLines = { hLineWidth: () => 0.5, vLineWidth: () => 0, hLineColor: () => '#dfe6e2' };
  const content: object[] = [
    {
      columns: [
        { width: '*', stack: [...documentBrandHeader(store.name), { text: storeLine, fontSize: 9, color: MUTED }] },
        {
          width: 'auto',
          alignment: 'right',
          stack: [
            { text: text('heading'), bold: true, fontSize: 12, color: GREEN },
            { text: record.number, bold: true },
            { text: receiptMoment(record.createdAt), fontSize: 9, color: MUTED },
          ],
        },
      ],
    },
    { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 516, y2: 0, lineWidth: 1.5, lineColor: '#16875e' }], margin: [0, 12, 0, 16] },
    {
      table: {
        widths: [92, '*', 82, '*'],
        body: [
          [label('customer'), record.customerName, label('status'), returnStatusLabel(record.status)],
          [label('invoice'), record.invoiceNumber, label('resolution'), returnResolutionLabel(record.resolution)],
          [label('email'), record.customerEmail || notProvided, label('phone'), record.customerPhone || notProvided],
        ],
      },
      layout: lightLines,
      margin: [0, 0, 0, 18],
    },
    { text: text('merchandise'), bold: true, fontSize: 9, color: MUTED, margin: [0, 0, 0, 4] },
    {
      table: {
        headerRows: 1,
        widths: ['*', 80, 55, 75],
        body: [
          [label('product'), label('sku'), { ...label('qty'), alignment: 'right' }, { ...label('value'), alignment: 'right' }],
          [record.productName, sku || '—', { text: String(record.returnedQuantity), alignment: 'right' }, { text: money(returnValue(record)), alignment: 'right' }],
        ],
      },
      layout: lightLines,
      margin: [0, 0, 0, 18],
    },
    {
      columnGap: 24,
      columns: [
        {
          width: '*',
          stack: [label('reason'), { text: returnReasonLabel(record.reason), margin: [0, 0, 0, 8] }, label('merchandiseStatus'), merchandiseState(record)],
        },
        {
          width: 245,
          stack: [
            { text: returnResolutionLabel(record.resolution).toLocaleUpperCase(currentLocale()), bold: true, fontSize: 9, color: GREEN },
            ...returnResolutionLines(record).map((entry) => ({ text: entry, margin: [0, 4, 0, 0] })),
          ],
        },
      ],
    },
  ];
  if (record.notes.trim() !== '') content.push({ text: text('notes'), bold: true, fontSize: 9, color: MUTED, margin: [0, 20, 0, 2] }, { text: record.notes });
  content.push({ text: text('disclaimer'), fontSize: 8, italics: true, color: '#68766f', margin: [0, 28, 0, 0] });
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 54],
    info: { title: text('title', { number: record.number }) },
    defaultStyle: { font: 'Roboto', fontSize: 10, color: '#17211d', lineHeight: 1.25 },
    footer: () => ({ text: text('footer', { number: record.number }), alignment: 'center', fontSize: 8, color: '#8a9791', margin: [0, 18, 0, 0] }),
    content,
  };
}
