import { csvField } from '../../../core/csv/csvField';
import { spreadsheetText } from '../../../core/csv/spreadsheetText';
import { accountingText } from '../rules/accountingText';
import type { FinancialStatement } from './FinancialStatement';

// Two decimals, a plain minus, no separators: a spreadsheet reads it as a number.
const amountCell = (amount: number) => amount.toFixed(2);

/** The statement as CSV text: rows joined by CR LF, no break after the last; typed names stay text in a spreadsheet. */
export function statementCsv(statement: FinancialStatement): string {
  const text = (value: string) => csvField(spreadsheetText(value));
  const rows: string[][] = [
    [text(statement.title)],
    [text(statement.subtitle)],
    [],
    [accountingText('statement.csvSection'), accountingText('accounts.code'), accountingText('accounts.account'), accountingText('journal.amount')].map(text),
  ];
  for (const section of statement.sections) {
    for (const line of section.lines) rows.push([text(section.heading), text(line.code), text(line.label), amountCell(line.amount)]);
    rows.push([text(section.heading), '', text(section.total.label), amountCell(section.total.amount)]);
  }
  for (const item of statement.summary) rows.push(['', '', text(item.label), amountCell(item.amount)]);
  return rows.map((row) => row.join(',')).join('\r\n');
}

/** The file a user saves: the text after a byte-order mark, so a spreadsheet reads it as UTF-8. */
export const statementCsvFile = (statement: FinancialStatement): Blob => new Blob(['\uFEFF', statementCsv(statement)], { type: 'text/csv;charset=utf-8' });
