import { strToU8, zipSync } from 'fflate';
import { reportSheetRows, sheetColumnCount, type SheetRow, type SheetRowStyle } from './reportSheetRows';
import type { StatisticsReport } from './StatisticsReport';
import { CONTENT_TYPES, escapeXml, MAIN_NS, PACKAGE_RELATIONSHIPS, STYLES_XML, WORKBOOK_RELATIONSHIPS, workbookXml, XML_DECLARATION } from './xlsxParts';

const STYLE_INDEX: Readonly<Record<SheetRowStyle, number>> = { body: 0, blank: 0, header: 1, title: 2, subtitle: 3, note: 3, section: 4 };

const MIN_WIDTH = 12;
const MAX_WIDTH = 60;
const MAX_SHEET_NAME = 31;

/** A, B, … Z, AA, AB, … for a 1-based column. */
export function columnLetters(column: number): string {
  let letters = '';
  for (let rest = column; rest > 0; rest = Math.floor((rest - 1) / 26)) letters = String.fromCharCode(65 + ((rest - 1) % 26)) + letters;
  return letters;
}

/** The title without the characters a sheet name may not hold, cut to the longest name allowed. */
export const sheetNameOf = (title: string) => title.replace(/[:\\/?*[\]]/g, ' ').slice(0, MAX_SHEET_NAME);

function rowXml(row: SheetRow, index: number): string {
  const number = index + 1;
  const cells = row.cells
    .map((text, column) => `<c r="${columnLetters(column + 1)}${number}" t="inlineStr" s="${STYLE_INDEX[row.style]}"><is><t xml:space="preserve">${escapeXml(text)}</t></is></c>`)
    .join('');
  return `<row r="${number}">${cells}</row>`;
}

function columnsXml(rows: readonly SheetRow[], count: number): string {
  const table = rows.filter((row) => row.style === 'header' || row.style === 'body');
  const cols = Array.from({ length: count }, (_, column) => {
    const longest = Math.max(0, ...table.map((row) => (row.cells[column] ?? '').length));
    const width = Math.min(MAX_WIDTH, Math.max(MIN_WIDTH, longest + 2));
    return `<col min="${column + 1}" max="${column + 1}" width="${width}" customWidth="1"/>`;
  });
  return `<cols>${cols.join('')}</cols>`;
}

function mergesXml(count: number): string {
  if (count <= 1) return '';
  const last = columnLetters(count);
  return `<mergeCells count="2"><mergeCell ref="A1:${last}1"/><mergeCell ref="A2:${last}2"/></mergeCells>`;
}

function sheetXml(rows: readonly SheetRow[]): string {
  const count = sheetColumnCount(rows);
  return `${XML_DECLARATION}<worksheet xmlns="${MAIN_NS}">${columnsXml(rows, count)}<sheetData>${rows.map(rowXml).join('')}</sheetData>${mergesXml(count)}</worksheet>`;
}

/** The report as an .xlsx file: one sheet, its six parts zipped in the package's usual order. */
export function xlsxWorkbook(report: StatisticsReport): Uint8Array {
  const rows = reportSheetRows(report);
  return zipSync({
    '[Content_Types].xml': strToU8(CONTENT_TYPES),
    '_rels/.rels': strToU8(PACKAGE_RELATIONSHIPS),
    'xl/workbook.xml': strToU8(workbookXml(sheetNameOf(report.title))),
    'xl/_rels/workbook.xml.rels': strToU8(WORKBOOK_RELATIONSHIPS),
    'xl/worksheets/sheet1.xml': strToU8(sheetXml(rows)),
    'xl/styles.xml': strToU8(STYLES_XML),
  });
}
