import type { ServerCsvReport } from '../model/serverCsvReports';

export interface ServerReportTexts {
  button: string;
  progress: string;
  success: string;
  failure: string;
  /** The button's look. */
  tone: string;
}

export const SERVER_REPORT_TEXTS: Readonly<Record<ServerCsvReport['key'], ServerReportTexts>> = {
  inventory: {
    button: 'Download Inventory Report',
    progress: 'Downloading inventory report…',
    success: 'Inventory report downloaded successfully.',
    failure: 'Could not download inventory report. Please try again.',
    tone: 'bg-accent-teal',
  },
  invoiceSummary: {
    button: 'Download Invoice Summary Report',
    progress: 'Downloading invoice summary report…',
    success: 'Invoice summary report downloaded successfully.',
    failure: 'Could not download invoice summary report. Please try again.',
    tone: 'bg-accent-blue-dark',
  },
  invoiceDetail: {
    button: 'Download Invoice Detail Report',
    progress: 'Downloading invoice detail report…',
    success: 'Invoice detail report downloaded successfully.',
    failure: 'Could not download invoice detail report. Please try again.',
    tone: 'bg-primary-darkest',
  },
  returnsExchanges: {
    button: 'Download Returns/Exchanges Report',
    progress: 'Downloading returns/exchanges report…',
    success: 'Returns/exchanges report downloaded successfully.',
    failure: 'Could not download returns/exchanges report. Please try again.',
    tone: 'bg-cyan-600',
  },
};
