import { csvField } from '../../../../core/csv/csvField';
import { spreadsheetText } from '../../../../core/csv/spreadsheetText';
import type { ProfitLossRow, ProfitLossSummary, TaxSummary } from './ClassicAccountingRecords';
import { csvAmount } from './csvAmount';

// Names come as typed, so each is kept from reading as a formula; labels and amounts are the page's own.
const name = (value: string) => csvField(spreadsheetText(value));
const line = (...cells: string[]) => cells.join(',');
const toText = (lines: string[]) => lines.join('\n');

const rowLines = (section: string, rows: readonly ProfitLossRow[]) => rows.map((row) => line(section, name(row.account_name), csvAmount(row.total)));

/** Every section's rows and all five total lines, also for a section without rows. */
export function profitLossCsv(report: ProfitLossSummary): string {
  return toText([
    line('Section', 'Account', 'Amount'),
    ...rowLines('Income', report.income_rows),
    line('', 'Total Income', csvAmount(report.total_income)),
    ...rowLines('COGS', report.cogs_rows),
    line('', 'Total COGS', csvAmount(report.total_cogs)),
    line('', 'Gross Profit', csvAmount(report.gross_profit)),
    ...rowLines('Expenses', report.expense_rows),
    line('', 'Total Expenses', csvAmount(report.total_expenses)),
    line('', 'Net Profit', csvAmount(report.net_profit)),
  ]);
}

/** A deductible row's name is guarded before its two-blank indent: an importer that trims blanks would meet a formula. */
export function taxSummaryCsv(report: TaxSummary): string {
  return toText([
    line('Item', 'Amount'),
    line('Gross Income', csvAmount(report.gross_income)),
    line('', ''),
    line('Deductible Expenses', ''),
    ...report.deductible_expenses.map((row) => line(csvField(`  ${spreadsheetText(row.category_name)}`), csvAmount(row.total))),
    line('Total Deductible Expenses', csvAmount(report.total_deductible_expenses)),
    line('Total COGS', csvAmount(report.total_cogs)),
    line('Net Taxable Income', csvAmount(report.net_taxable_income)),
  ]);
}
