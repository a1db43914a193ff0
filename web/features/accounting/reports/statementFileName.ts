import type { FinancialStatement } from './FinancialStatement';

/** "Balance sheet - Harbor Goods - As of March 31 2026.csv": the subtitle without its commas and dashes. */
export function statementFileName(statement: Pick<FinancialStatement, 'title' | 'subtitle'>, storeName: string, extension: string): string {
  const dates = statement.subtitle.replace(/[,–]/g, '').replace(/\s+/g, ' ');
  return `${statement.title} - ${storeName} - ${dates}.${extension}`;
}
