import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import { documentBrandName } from '../../../core/branding/documentBrandName';
import { localeFor } from '../../../core/i18n/moduleLanguage';
import type { WaiverDocumentInput } from './WaiverDocumentInput';
import { storeLine, waiverClauses, waiverDocumentT, waiverLongDate } from './waiverDocumentText';
import { waiverPdfFileName } from './waiverPdfFileName';

const INK = '#17211d';
const MUTED = '#57655f';
const TEXT_WIDTH = 516;
const PARTY_BLANK = '_'.repeat(22);
// A text sits this far below its column's top, so its line aligns with the bottom of the 46 pt image.
const TEXT_TOP = 32;

function signatureColumn(content: object | null, caption: string, width: number): object {
  const body = content ?? { text: ' ', margin: [0, TEXT_TOP, 0, 3] };
  return {
    width,
    stack: [
      body,
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: width, y2: 0, lineWidth: 0.8, lineColor: INK }] },
      { text: caption.toUpperCase(), fontSize: 7.5, bold: true, color: MUTED, margin: [0, 4, 0, 0] },
    ],
  };
}

const textAtLine = (text: string, extra: object = {}) => ({ text: text || ' ', margin: [0, TEXT_TOP, 0, 3], ...extra });

/** The pdfmake definition of a waiver in its own language; `signature` is the prepared PNG, if any. */
export function waiverPdfDocument(input: WaiverDocumentInput, signature?: string): object {
  const { template, data, store, blank } = input;
  const t = waiverDocumentT(template);
  const business = store.business.trim() || store.name;
  const party = (text: string) => (blank || text.trim() === '' ? PARTY_BLANK : text);
  const label = (key: string) => ({ text: t(key), bold: true, color: MUTED });
  const numbered = !blank && Boolean(data.number);
  let signatureContent: object | null = null;
  if (signature) signatureContent = { image: signature, width: 220, height: 46, margin: [0, 0, 0, 3] };
  else if (data.signatureMethod === 'Paper') signatureContent = textAtLine(t('pdf.signedOnPaper'), { italics: true, fontSize: 9, color: MUTED });
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 56],
    language: localeFor(template.language),
    info: { title: waiverPdfFileName(input).replace(/\.pdf$/, '') },
    defaultStyle: { font: 'Roboto', fontSize: 10, lineHeight: 1.3, color: INK },
    ...(data.status === 'Voided' ? { watermark: { text: t('document.void'), color: '#c93243', opacity: 0.14, bold: true, angle: -24 } } : {}),
    footer: (page: number, pages: number) => ({
      columns: [
        { text: numbered ? data.number : template.title },
        { text: t('pdf.page', { page, pages }), alignment: 'right' },
      ],
      fontSize: 8,
      color: '#9aa6a1',
      margin: [48, 20, 48, 0],
    }),
    content: [
      {
        columns: [
          { width: '*', stack: [...documentBrandHeader(business), { text: storeLine(store), fontSize: 9, color: MUTED }] },
          {
            width: 'auto',
            alignment: 'right',
            stack: [
              ...(numbered ? [{ text: data.number, bold: true }] : []),
              { text: blank ? t('document.datePlaceholder') : waiverLongDate(data.createdAt, template), fontSize: 9, color: MUTED },
            ],
          },
        ],
      },
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: TEXT_WIDTH, y2: 0, lineWidth: 1.5, lineColor: '#16875e' }], margin: [0, 10, 0, 16] },
      { text: t('document.title', { title: template.title }).toUpperCase(), bold: true, fontSize: 14, alignment: 'center', characterSpacing: 0.6, margin: [0, 0, 0, 14] },
      {
        layout: 'noBorders',
        table: {
          widths: ['auto', '*', 'auto', '*'],
          body: [
            [label('document.customer'), party(data.customerName), label('document.invoiceNumber'), party(data.invoiceNumber)],
            [label('document.address'), party(data.address), label('document.phone'), party(data.customerPhone)],
          ],
        },
        margin: [0, 0, 0, 12],
      },
      {
        ol: waiverClauses(input, documentBrandName(business)).map((clause) => ({
          text: [{ text: `${clause.heading}. `, bold: true }, clause.text],
          margin: [0, 0, 0, 7],
        })),
      },
      { text: t('document.acknowledgment'), italics: true, color: '#46525b', margin: [0, 8, 0, 26] },
      {
        unbreakable: true,
        columnGap: 18,
        columns: [
          signatureColumn(signatureContent, t('document.customerSignature'), 220),
          signatureColumn(textAtLine(data.signerName?.trim() ?? '', { bold: true }), t('document.printedName'), 150),
          signatureColumn(textAtLine(data.signedAt ? waiverLongDate(data.signedAt, template) : '', { bold: true }), t('document.date'), 110),
        ],
      },
    ],
  };
}
