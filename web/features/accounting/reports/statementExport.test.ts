// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { aLine, anAccount, anEntry } from '../testing/ledgerBuilders';
import { balanceSheetStatement, profitAndLossStatement } from '../statements/statements';
import type { FinancialStatement } from './FinancialStatement';
import { statementCsv, statementCsvFile } from './statementCsv';
import { balanceSheetDocument, profitAndLossDocument } from './statementDocuments';
import { statementFileName } from './statementFileName';
import { statementPdfDocument } from './statementPdfDocument';

afterEach(() => setModuleLanguage('en'));

const CHART = [
  anAccount({ code: '1010', name: 'Bank', type: 'asset', subtype: 'bank' }),
  anAccount({ code: '3000', name: 'Owner’s equity', type: 'equity', subtype: 'owner_equity' }),
  anAccount({ code: '4000', name: 'Sales', type: 'income', subtype: 'sales_income' }),
  anAccount({ code: '6000', name: 'Rent, Office' }),
];
const LOSS = [
  anEntry({ id: 'open', date: '2026-01-02', lines: [aLine('1010', 5000), aLine('3000', -5000)] }),
  anEntry({ id: 'sale', date: '2026-02-10', lines: [aLine('1010', 265.5), aLine('4000', -265.5)] }),
  anEntry({ id: 'rent', date: '2026-03-01', lines: [aLine('6000', 1500), aLine('1010', -1500)] }),
];
const firstQuarter = () => profitAndLossDocument(profitAndLossStatement(CHART, LOSS, '2026-01-01', '2026-03-31'));

/** A statement with one section holding the given account names. */
function named(...labels: string[]): FinancialStatement {
  return {
    title: 'Profit and loss',
    subtitle: 'March 1, 2026 – March 31, 2026',
    sections: [{ heading: 'Income', lines: labels.map((label, index) => ({ code: String(4000 + index), label, amount: 1 })), total: { label: 'Total income', amount: labels.length } }],
    summary: [],
  };
}

describe('statement documents', () => {
  it('an empty ledger: three sections without lines, totals of 0, current earnings on the balance sheet', () => {
    const pl = profitAndLossDocument(profitAndLossStatement(CHART, [], '2026-01-01', '2026-03-31'));
    expect(pl.sections.map((section) => [section.heading, section.lines.length, section.total])).toEqual([
      ['Income', 0, { label: 'Total income', amount: 0 }],
      ['Cost of goods sold', 0, { label: 'Total cost of goods sold', amount: 0 }],
      ['Operating expenses', 0, { label: 'Total operating expenses', amount: 0 }],
    ]);
    const bs = balanceSheetDocument(balanceSheetStatement(CHART, [], '2026-03-31'));
    expect(bs.sections.map((section) => section.heading)).toEqual(['Assets', 'Liabilities', 'Equity']);
    expect(bs.sections[2].lines).toEqual([{ code: '', label: 'Current earnings', amount: 0 }]);
    expect(bs.summary).toEqual([{ label: 'Total liabilities and equity', amount: 0, strong: true }]);
  });

  it('the profit and loss: its range as subtitle, lines by code, the net income strong', () => {
    const pl = firstQuarter();
    expect(pl.subtitle).toBe('January 1, 2026 – March 31, 2026');
    expect(pl.sections[0].lines).toEqual([{ code: '4000', label: 'Sales', amount: 265.5 }]);
    expect(pl.summary).toEqual([
      { label: 'Gross profit', amount: 265.5 },
      { label: 'Net income', amount: -1234.5, strong: true },
    ]);
  });

  it('the balance sheet adds this year’s earnings to equity and checks it balances', () => {
    const bs = balanceSheetDocument(balanceSheetStatement(CHART, LOSS, '2026-03-31'));
    expect(bs.subtitle).toBe('As of March 31, 2026');
    expect(bs.sections[2]).toEqual({
      heading: 'Equity',
      lines: [
        { code: '3000', label: 'Owner’s equity', amount: 5000 },
        { code: '', label: 'Current earnings', amount: -1234.5 },
      ],
      total: { label: 'Total equity', amount: 3765.5 },
    });
    expect(bs.summary[0].amount).toBe(bs.sections[0].total.amount);
  });

  it('follows the language shown', () => {
    setModuleLanguage('es');
    const pl = firstQuarter();
    expect([pl.title, pl.subtitle, pl.sections[0].heading]).toEqual(['Estado de resultados', '1 de enero de 2026 – 31 de marzo de 2026', 'Ingresos']);
  });
});

describe('statementFileName', () => {
  it.each([
    { title: 'a profit and loss', statement: () => firstQuarter(), name: 'Profit and loss - Harbor Goods - January 1 2026 March 31 2026.csv' },
    {
      title: 'a balance sheet as of 31 March 2026',
      statement: () => balanceSheetDocument(balanceSheetStatement(CHART, LOSS, '2026-03-31')),
      name: 'Balance sheet - Harbor Goods - As of March 31 2026.csv',
    },
  ])('names $title after its title, store and dates without commas or dashes', ({ statement, name }) => {
    expect(statementFileName(statement(), 'Harbor Goods', 'csv')).toBe(name);
  });
});

describe('statementCsv', () => {
  it('writes title, subtitle, a blank row, the header, lines, totals and summary, rows ending in CR LF', () => {
    expect(statementCsv(firstQuarter()).split('\r\n')).toEqual([
      'Profit and loss',
      '"January 1, 2026 – March 31, 2026"',
      '',
      'Section,Code,Account,Amount',
      'Income,4000,Sales,265.50',
      'Income,,Total income,265.50',
      'Cost of goods sold,,Total cost of goods sold,0.00',
      'Operating expenses,6000,"Rent, Office",1500.00',
      'Operating expenses,,Total operating expenses,1500.00',
      ',,Gross profit,265.50',
      ',,Net income,-1234.50',
    ]);
  });

  it('ends without a line break; the file starts with a byte-order mark and is typed as UTF-8 CSV', async () => {
    const csv = statementCsv(firstQuarter());
    expect(csv.endsWith('-1234.50')).toBe(true);
    const file = statementCsvFile(firstQuarter());
    expect(file.type).toBe('text/csv;charset=utf-8');
    const bytes = new Uint8Array(await file.arrayBuffer());
    expect([...bytes.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    expect(new TextDecoder().decode(bytes.slice(3))).toBe(csv);
  });

  it.each([
    { typed: '=HYPERLINK("http://x")', cell: `"'=HYPERLINK(""http://x"")"` },
    { typed: '+61 sales', cell: "'+61 sales" },
    { typed: '-Refunds', cell: "'-Refunds" },
    { typed: '@Sum', cell: "'@Sum" },
    { typed: 'Line\rbreak', cell: '"Line\rbreak"' },
    { typed: 'Two\nlines', cell: '"Two\nlines"' },
    { typed: 'Plain', cell: 'Plain' },
  ])('an account named $typed is written $cell', ({ typed, cell }) => {
    const row = statementCsv(named(typed)).split('\r\n')[4];
    expect(row).toBe(`Income,4000,${cell},1.00`);
  });

  it('never marks an amount as text', () => {
    const statement = named('Sales');
    statement.sections[0].lines[0].amount = -20;
    expect(statementCsv(statement).split('\r\n')[4]).toBe('Income,4000,Sales,-20.00');
  });

  it('writes its header in the language shown', () => {
    setModuleLanguage('es');
    expect(statementCsv(named()).split('\r\n')[3]).toBe('Sección,Código,Cuenta,Importe');
  });
});

/** Every text of a pdfmake definition, in order. */
function textsOf(node: unknown): string[] {
  if (Array.isArray(node)) return node.flatMap(textsOf);
  if (node === null || typeof node !== 'object') return [];
  const { text, ...rest } = node as Record<string, unknown>;
  return [...(typeof text === 'string' ? [text] : []), ...Object.values(rest).flatMap(textsOf)];
}

describe('statementPdfDocument', () => {
  const store = { name: 'Harbor Goods', location: 'Portland, OR' };

  it('lays out a letter page with the head, each section in upper case, lines indented, totals and the note', () => {
    const definition = statementPdfDocument(firstQuarter(), store, new Date('2026-04-01T09:30:00Z')) as Record<string, unknown>;
    expect(definition).toMatchObject({
      pageSize: 'LETTER',
      pageMargins: [48, 48, 48, 56],
      info: { title: 'Profit and loss — January 1, 2026 – March 31, 2026' },
      defaultStyle: { font: 'Roboto', fontSize: 10, lineHeight: 1.35, color: '#17211d' },
    });
    const texts = textsOf(definition.content);
    expect(texts).toEqual(
      expect.arrayContaining(['Harbor Goods · Portland, OR', 'Profit and loss', 'January 1, 2026 – March 31, 2026', 'INCOME', '4000  Sales', '$265.50', 'COST OF GOODS SOLD', 'No activity', 'Net income', '($1,234.50)']),
    );
    expect(texts.at(-1)).toBe('Amounts in USD. Negative amounts in parentheses. Posted entries only.');
    const table = (definition.content as Record<string, { widths?: unknown[] }>[])[2].table;
    expect(table?.widths).toEqual(['*', 120]);
  });

  it('a computed line shows its label alone; the strong summary is green and larger', () => {
    const definition = statementPdfDocument(balanceSheetDocument(balanceSheetStatement(CHART, LOSS, '2026-03-31')), { name: 'Harbor Goods' }) as { content: unknown[] };
    const texts = textsOf(definition.content);
    expect(texts).toContain('Current earnings');
    expect(texts).toContain('Harbor Goods');
    const rows = (definition.content[2] as { table: { body: Record<string, unknown>[][] } }).table.body;
    expect(rows.at(-1)?.[0]).toMatchObject({ text: 'Total liabilities and equity', bold: true, fontSize: 11.5, color: '#08764f' });
  });

  it('prints on every page when and which page of how many', () => {
    const definition = statementPdfDocument(firstQuarter(), store, new Date('2026-04-01T09:30:00Z')) as { footer: (page: number, pages: number) => unknown };
    expect(textsOf(definition.footer(2, 3))).toEqual(['Generated 4/1/2026, 9:30:00 AM', 'Page 2 of 3']);
  });
});
