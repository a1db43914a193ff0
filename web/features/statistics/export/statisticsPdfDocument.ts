import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import type { PdfNode } from '../../../core/documents/pdf/pdfNode';
import { translate } from '../../../core/i18n/translate';
import { generatedDate } from './generatedDate';
import { bodyRowsOf, type ReportSection, type StatisticsReport } from './StatisticsReport';

const INK = '#17211d';
const MUTED = '#57655f';
const FAINT = '#9aa6a1';
const RULE = '#dfe5e2';
const HEADER_FILL = '#eef2f0';
/** The text width of a letter page between 48-point margins. */
const TEXT_WIDTH = 516;
export const PRODUCT_NAME = 'Quillmarsh';

const t = (key: string, options?: Record<string, unknown>) => translate('statistics', `export.${key}`, options);

function sectionNodes(section: ReportSection): PdfNode[] {
  const heading = { text: section.heading, bold: true, fontSize: 11, margin: [0, 14, 0, 6] };
  const body = bodyRowsOf(section);
  if (body.length === 0) return [heading, { text: section.empty, color: MUTED }];
  const [header] = section.rows;
  const cell = (text: string | undefined) => ({ text: text ?? '', margin: [6, 6, 6, 6] });
  return [
    heading,
    {
      table: {
        headerRows: 1,
        widths: header.map(() => '*'),
        body: [
          header.map((text) => ({ text: text.toUpperCase(), bold: true, fontSize: 8, color: MUTED, fillColor: HEADER_FILL, margin: [6, 6, 6, 6] })),
          ...body.map((row) => header.map((_, column) => cell(row[column]))),
        ],
      },
      layout: {
        hLineWidth: (line: number) => (line === 0 ? 0 : 0.6),
        vLineWidth: () => 0,
        hLineColor: () => RULE,
        paddingLeft: () => 0,
        paddingRight: () => 0,
        paddingTop: () => 0,
        paddingBottom: () => 0,
      },
    },
  ];
}

/** The report as a pdfmake document: brand and title, the generated date, then each section. */
export function statisticsPdfDocument(report: StatisticsReport, now: Date = new Date()): PdfNode {
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 56],
    info: { title: `${report.title} — ${report.subtitle}` },
    defaultStyle: { font: 'Roboto', fontSize: 10, lineHeight: 1.3, color: INK },
    footer: (page: number, pages: number) => ({
      columns: [
        { text: `${PRODUCT_NAME} · ${report.title}`, color: FAINT },
        { text: t('page', { page, pages }), alignment: 'right', color: FAINT },
      ],
      fontSize: 8,
      margin: [48, 20, 48, 0],
    }),
    content: [
      {
        columns: [
          { stack: [...documentBrandHeader(), { text: t('brandTagline'), fontSize: 9, color: MUTED }] },
          {
            stack: [
              { text: report.title.toUpperCase(), bold: true, fontSize: 14 },
              { text: report.subtitle, fontSize: 9, color: MUTED },
            ],
            alignment: 'right',
          },
        ],
      },
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: TEXT_WIDTH, y2: 0, lineWidth: 2, lineColor: INK }], margin: [0, 14, 0, 14] },
      { text: [{ text: `${t('generated')}   `, color: MUTED }, { text: generatedDate(now), bold: true }], margin: [0, 0, 0, 4] },
      ...report.sections.flatMap(sectionNodes),
    ],
  };
}
