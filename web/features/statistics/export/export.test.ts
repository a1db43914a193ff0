// @vitest-environment node
import { strFromU8, unzipSync } from 'fflate';
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { anOverview, aRiskItem } from '../testing/anOverview';
import { buildCategoryReport, buildStatisticsReport } from './buildStatisticsReport';
import { reportFileName } from './reportFileName';
import { reportSheetRows, sheetColumnCount } from './reportSheetRows';
import { statisticsPdfDocument } from './statisticsPdfDocument';
import type { StatisticsReport } from './StatisticsReport';
import { xlsxWorkbook } from './xlsxWorkbook';

afterEach(() => setModuleLanguage('en'));

const FOUR_COLUMNS: StatisticsReport = {
  title: 'Statistics report',
  subtitle: 'Last 30 days',
  sections: [
    { heading: 'Key figures', rows: [['Metric', 'Value', 'Change', 'Context'], ['Revenue', '$1.00', 'New', 'x'.repeat(80)]], empty: 'None.' },
    { heading: 'Markets', rows: [['Market', 'Customers', 'Invoices', 'Sales'], ['Tom & "Jerry" <Co> O\'Neil', '1', '2', '$3.00']], empty: 'None.' },
  ],
};
const ALL_EMPTY: StatisticsReport = { title: 'Stats: a/b', subtitle: '', sections: [{ heading: 'Key figures', rows: [['Metric']], empty: 'No figures for this period.' }] };

const partsOf = (report: StatisticsReport) => {
  const files = unzipSync(xlsxWorkbook(report));
  return { names: Object.keys(files), text: (name: string) => strFromU8(files[name]) };
};

describe('xlsxWorkbook', () => {
  it('zips six parts in the package order, each opening with the XML declaration', () => {
    const { names, text } = partsOf(FOUR_COLUMNS);
    expect(names).toEqual(['[Content_Types].xml', '_rels/.rels', 'xl/workbook.xml', 'xl/_rels/workbook.xml.rels', 'xl/worksheets/sheet1.xml', 'xl/styles.xml']);
    for (const name of names) expect(text(name).startsWith('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>')).toBe(true);
  });

  it('writes four columns with merged title rows, bounded widths, styled inline cells and escaped text', () => {
    const sheet = partsOf(FOUR_COLUMNS).text('xl/worksheets/sheet1.xml');
    expect(sheet).toContain('<mergeCells count="2"><mergeCell ref="A1:D1"/><mergeCell ref="A2:D2"/></mergeCells>');
    const widths = [...sheet.matchAll(/<col min="(\d)" max="\1" width="(\d+)" customWidth="1"\/>/g)].map((match) => Number(match[2]));
    expect(widths).toEqual([27, 12, 12, 60]);
    expect(sheet).toContain('<row r="1"><c r="A1" t="inlineStr" s="2"><is><t xml:space="preserve">Statistics report</t></is></c></row>');
    expect(sheet).toContain('<row r="3"></row>');
    expect(sheet).toContain('<c r="D5" t="inlineStr" s="1">');
    expect(sheet).toContain('Tom &amp; &quot;Jerry&quot; &lt;Co&gt; O\'Neil');
    expect(sheet.indexOf('</sheetData>')).toBeLessThan(sheet.indexOf('<mergeCells'));
  });

  it('keeps an all-empty report to one column: no merges, the empty text as a note', () => {
    const { text } = partsOf(ALL_EMPTY);
    const sheet = text('xl/worksheets/sheet1.xml');
    expect(sheet).not.toContain('mergeCells');
    expect(sheet).toContain('<c r="A5" t="inlineStr" s="3"><is><t xml:space="preserve">No figures for this period.</t></is></c>');
    expect(text('xl/workbook.xml')).toContain('<sheet name="Stats  a b" sheetId="1" r:id="rId1"/>');
  });

  it('cuts a long title to 31 characters for the sheet name only', () => {
    const title = 'A forty character title for the sheets.!';
    const report = { ...ALL_EMPTY, title };
    expect(partsOf(report).text('xl/workbook.xml')).toContain(`name="${title.slice(0, 31)}"`);
    expect(reportFileName(report, 'xlsx', new Date('2026-12-14T12:00:00Z'))).toBe('qmh-a-forty-character-title-for-the-sheets-2026-12-14.xlsx');
  });
});

describe('sheet rows', () => {
  it('put a blank row between sections but not after the last, and count the widest header', () => {
    const rows = reportSheetRows(FOUR_COLUMNS);
    expect(rows.map((row) => row.style)).toEqual(['title', 'subtitle', 'blank', 'section', 'header', 'body', 'blank', 'section', 'header', 'body']);
    expect([sheetColumnCount(rows), sheetColumnCount(reportSheetRows({ ...ALL_EMPTY, sections: [] }))]).toEqual([4, 1]);
  });
});

describe('reportFileName', () => {
  it.each([
    ['the UTC date late in the evening in the Americas', 'Statistics report', '2026-12-14T03:30:00Z', 'qmh-statistics-report-2026-12-14.pdf'],
    ['the Spanish title without accents', 'Informe de estadísticas', '2026-12-14T12:00:00Z', 'qmh-informe-de-estadisticas-2026-12-14.pdf'],
    ['no dash at either end', '  ¿Rendimiento? ', '2026-01-02T00:00:00Z', 'qmh-rendimiento-2026-01-02.pdf'],
  ])('keeps %s', (_title, title, now, name) => {
    expect(reportFileName({ title, subtitle: '', sections: [] }, 'pdf', new Date(now))).toBe(name);
  });
});

describe('the report sections', () => {
  const markets = Array.from({ length: 12 }, (_, index) => ({ city: `City ${index}`, state: index === 0 ? null : 'PA', customers: 1, transactions: 2, revenue: 100 - index }));

  it('write at most ten markets, a city without state alone, then the unassigned row', () => {
    const [, section] = buildStatisticsReport(anOverview({ markets, unassignedMarketRevenue: 45.5, unassignedMarketTransactions: 3 }));
    expect(section.rows.map((row) => row[0])).toEqual(['Market', 'City 0', ...Array.from({ length: 9 }, (_, index) => `City ${index + 1}, PA`), 'No customer city']);
    expect(section.rows.at(-1)).toEqual(['No customer city', '—', '3', '$45.50']);
  });

  it('name the risk heading partial when fewer items are listed than need attention', () => {
    const items = [aRiskItem({ quantity: 1 }), aRiskItem({ sku: 'B', quantity: 4 })];
    const heading = (lowStock: number) => buildStatisticsReport(anOverview({ inventory: { ...anOverview().inventory, lowStock, items } }))[2];
    expect(heading(25).heading).toBe('Inventory risk: the 2 most urgent of 25 products');
    expect(heading(2).heading).toBe('Inventory risk');
    expect(heading(2).rows[1]).toEqual(['Drill', 'SKU-1', 'Low stock', '1 unit']);
  });

  it('write growth as a change, or a dash when the category is new', () => {
    const [section] = buildCategoryReport([
      { categoryId: 'a', name: 'Tools', revenue: 50, previousRevenue: 1, contribution: 62.5, growth: 12.345 },
      { categoryId: 'b', name: 'Paint', revenue: 30, previousRevenue: 0, contribution: 37.5, growth: null },
    ]);
    expect(section.rows.slice(1)).toEqual([
      ['Tools', '$50.00', '62.5%', '+12.3%'],
      ['Paint', '$30.00', '37.5%', '—'],
    ]);
  });

  it('read in Spanish', () => {
    setModuleLanguage('es');
    const sections = buildStatisticsReport(anOverview());
    expect(sections.map((section) => section.heading)).toEqual(['Cifras clave', 'Principales mercados de clientes', 'Riesgo de inventario', 'Recomendaciones']);
  });
});

describe('statisticsPdfDocument', () => {
  it('lays out a letter page with the title in capitals, an empty section as its text and tables of equal columns', () => {
    const definition = statisticsPdfDocument({ ...FOUR_COLUMNS, sections: [...FOUR_COLUMNS.sections, ALL_EMPTY.sections[0]] }) as Record<string, unknown>;
    const text = JSON.stringify(definition);
    expect(definition).toMatchObject({ pageSize: 'LETTER', pageMargins: [48, 48, 48, 56], info: { title: 'Statistics report — Last 30 days' } });
    expect(text).toContain('"STATISTICS REPORT"');
    expect(text).toContain('"widths":["*","*","*","*"]');
    expect(text).toContain('"text":"No figures for this period.","color":"#57655f"');
    const footer = (definition.footer as (page: number, pages: number) => unknown)(2, 3);
    expect(JSON.stringify(footer)).toContain('Page 2 of 3');
  });
});
