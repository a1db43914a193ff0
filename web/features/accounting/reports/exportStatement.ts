import { createPdfBlob } from '../../../core/documents/createPdfBlob';
import { printPdfFile } from '../../../core/documents/printPdfFile';
import { saveFile } from '../../../core/documents/saveFile';
import type { FinancialStatement } from './FinancialStatement';
import { statementCsvFile } from './statementCsv';
import { statementFileName } from './statementFileName';
import { statementPdfDocument, type StatementStore } from './statementPdfDocument';

export const statementPdf = (statement: FinancialStatement, store: StatementStore): Promise<Blob> => createPdfBlob(statementPdfDocument(statement, store));

export async function printStatement(statement: FinancialStatement, store: StatementStore): Promise<void> {
  await printPdfFile(await statementPdf(statement, store), statementFileName(statement, store.name, 'pdf'));
}

/** False when the user cancelled the save dialog. */
export function saveStatementCsv(statement: FinancialStatement, storeName: string): Promise<boolean> {
  return saveFile(statementCsvFile(statement), statementFileName(statement, storeName, 'csv'), { name: 'CSV', extensions: ['csv'] });
}
