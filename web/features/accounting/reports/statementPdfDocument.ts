import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { accountingText } from '../rules/accountingText';
import type { FinancialStatement, StatementSection, StatementSummary } from './FinancialStatement';
import { formatStatementMoney } from './formatStatementMoney';

export interface StatementStore {
  name: string;
  location?: string;
}

const INK = '#17211d';
const MUTED = '#57655f';
const FAINT = '#9aa6a1';
const GREEN = '#08764f';

const amountCell = (amount: number, style: object = {}) => ({ text: formatStatementMoney(amount), alignment: 'right', ...style });

function sectionRows(section: StatementSection, locale: string): object[][] {
  const rows: object[][] = [
    [{ text: section.heading.toLocaleUpperCase(locale), bold: true, fontSize: 8.5, color: MUTED, margin: [0, 10, 0, 2], colSpan: 2 }, {}],
  ];
  if (section.lines.length === 0) rows.push([{ text: accountingText('reports.noActivity'), italics: true, color: FAINT, colSpan: 2 }, {}]);
  for (const line of section.lines) {
    rows.push([{ text: line.code === '' ? line.label : `${line.code}  ${line.label}`, margin: [10, 0, 0, 0] }, amountCell(line.amount)]);
  }
  rows.push([{ text: section.total.label, bold: true }, amountCell(section.total.amount, { bold: true })]);
  return rows;
}

function summaryRow(item: StatementSummary): object[] {
  const style = { bold: true, fontSize: item.strong ? 11.5 : 10, color: item.strong ? GREEN : INK, margin: [0, 8, 0, 0] };
  return [{ text: item.label, ...style }, amountCell(item.amount, style)];
}

/** The statement on letter pages: brand and store on the left, title on the right, then its sections and summary. */
export function statementPdfDocument(statement: FinancialStatement, store: StatementStore, now: Date = new Date()): object {
  const locale = currentLocale();
  const generated = accountingText('statement.generated', { date: now.toLocaleString(locale) });
  const storeLine = [store.name, store.location].filter((part) => part && part.trim() !== '').join(' · ');
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 56],
    info: { title: `${statement.title} — ${statement.subtitle}` },
    defaultStyle: { font: 'Roboto', fontSize: 10, lineHeight: 1.35, color: INK },
    footer: (page: number, pages: number) => ({
      columns: [{ text: generated }, { text: accountingText('statement.page', { page, pages }), alignment: 'right' }],
      fontSize: 8,
      color: FAINT,
      margin: [48, 20, 48, 0],
    }),
    content: [
      {
        columns: [
          { width: '*', stack: [...documentBrandHeader(store.name), { text: storeLine, fontSize: 9, color: MUTED }] },
          {
            width: 'auto',
            alignment: 'right',
            stack: [
              { text: statement.title, bold: true, fontSize: 13 },
              { text: statement.subtitle, fontSize: 9, color: MUTED },
            ],
          },
        ],
      },
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 516, y2: 0, lineWidth: 1.5, lineColor: '#16875e' }], margin: [0, 10, 0, 6] },
      {
        table: { widths: ['*', 120], body: [...statement.sections.flatMap((section) => sectionRows(section, locale)), ...statement.summary.map(summaryRow)] },
        layout: { hLineWidth: () => 0, vLineWidth: () => 0, paddingTop: () => 2, paddingBottom: () => 2 },
      },
      { text: accountingText('statement.note'), fontSize: 8, color: FAINT, margin: [0, 16, 0, 0] },
    ],
  };
}
