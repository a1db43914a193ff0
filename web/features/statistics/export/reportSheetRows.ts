import { bodyRowsOf, type StatisticsReport } from './StatisticsReport';

export type SheetRowStyle = 'title' | 'subtitle' | 'blank' | 'section' | 'header' | 'body' | 'note';

export interface SheetRow {
  cells: string[];
  style: SheetRowStyle;
}

/** The report as spreadsheet rows: title block, then each section, a blank row between sections. */
export function reportSheetRows(report: StatisticsReport): SheetRow[] {
  const rows: SheetRow[] = [
    { cells: [report.title], style: 'title' },
    { cells: [report.subtitle], style: 'subtitle' },
    { cells: [], style: 'blank' },
  ];
  report.sections.forEach((section, index) => {
    if (index > 0) rows.push({ cells: [], style: 'blank' });
    rows.push({ cells: [section.heading], style: 'section' });
    const body = bodyRowsOf(section);
    if (body.length === 0) {
      rows.push({ cells: [section.empty], style: 'note' });
      return;
    }
    rows.push({ cells: section.rows[0], style: 'header' });
    for (const cells of body) rows.push({ cells, style: 'body' });
  });
  return rows;
}

/** The widest header row, at least one column. */
export const sheetColumnCount = (rows: readonly SheetRow[]): number =>
  Math.max(1, ...rows.filter((row) => row.style === 'header').map((row) => row.cells.length));
