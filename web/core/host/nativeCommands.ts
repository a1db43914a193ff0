import { invoke } from './hostBridge';

export interface PrintLabelsResult {
  printed: number;
  total: number;
  errors: string[];
}

export interface SaveCsvResult {
  savedPath: string;
}

export const printLabels = (paths: string[]) => invoke<PrintLabelsResult>('print_labels', { paths });

export const saveCsvToDownloads = (filename: string, contents: string) =>
  invoke<SaveCsvResult>('save_csv_to_downloads', { filename, contents });

export const printPdf = (path: string) => invoke<null>('print_pdf', { path });
