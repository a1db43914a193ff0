// The older accounting page's reports over the large seed (20,000 invoices, 10,000 products and 2,000 returns
// at Harbor Goods, and 20,000 tracker transactions more), in classic mode. Prints median times and sizes;
// nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { medianMs } from '../../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../../core/session/testing/standInStores';
import { SERVER_CSV_REPORTS } from '../model/serverCsvReports';
import { fetchProfitLoss, fetchServerReport, fetchTaxSummary, listTransactions } from './classicAccountingApi';

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('ava.accountant', HARBOR);
});

it('renders the reports and figures the transactions', async () => {
  const transactions = await listTransactions();
  expect(transactions.length).toBeGreaterThan(20_000);
  const lines: string[] = [];
  for (const report of SERVER_CSV_REPORTS) {
    const text = await fetchServerReport(report.endpoint);
    const rows = text.split('\r\n').length - 2;
    const ms = await medianMs(5, () => fetchServerReport(report.endpoint));
    lines.push(`${report.filePrefix}: ${rows} rows, ${(new TextEncoder().encode(text).length / 1e6).toFixed(2)} MB, median ${ms.toFixed(0)} ms`);
  }
  const year = new Date().getUTCFullYear();
  lines.push(
    `profit and loss of two years (${transactions.length} transactions): median ${(await medianMs(15, () => fetchProfitLoss(`${year - 1}-01-01`, `${year}-12-31`))).toFixed(1)} ms`,
    `tax summary of this year: median ${(await medianMs(15, () => fetchTaxSummary(year))).toFixed(1)} ms`,
    `all transactions: median ${(await medianMs(5, () => listTransactions())).toFixed(0)} ms`,
  );
  console.log(['The older accounting page’s reports, Harbor Goods with the large seed:', ...lines].join('\n  '));
});
