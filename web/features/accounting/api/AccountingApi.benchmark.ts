// The ledger of the large seed (20,000 entries more at Harbor Goods) through the REST service, and the
// client's figures over it. Prints median times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { localDateIso } from '../../../core/dates/localDateIso';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { accountBalances } from '../statements/accountBalances';
import { DEFAULT_JOURNAL_FILTERS, filterJournal } from '../statements/filterJournal';
import { balanceSheetStatement, profitAndLossStatement } from '../statements/statements';
import { AccountingApi } from './AccountingApi';

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('lists 20,000 entries and figures them', async () => {
  const session = createInventoryHostApi(HARBOR);
  const ledger = new AccountingApi(session);
  const [accounts, entries] = [await ledger.listAccounts(), await ledger.listEntries()];
  expect(entries.length).toBeGreaterThan(20_000);
  const bytes = JSON.stringify(await sessionRequest('/api/v1/journal-entries', session)).length;
  const year = new Date().getFullYear();
  const today = localDateIso(new Date());
  const query = { ...DEFAULT_JOURNAL_FILTERS, query: '1010' };
  const lines = [
    `listEntries (${entries.length} entries, ${(bytes / 1e6).toFixed(1)} MB of JSON): median ${(await medianMs(5, () => ledger.listEntries())).toFixed(0)} ms`,
    `accountBalances: median ${(await medianMs(15, () => accountBalances(accounts, entries))).toFixed(1)} ms`,
    `profit and loss of the year: median ${(await medianMs(15, () => profitAndLossStatement(accounts, entries, `${year}-01-01`, `${year}-12-31`))).toFixed(1)} ms`,
    `balance sheet today: median ${(await medianMs(15, () => balanceSheetStatement(accounts, entries, today))).toFixed(1)} ms`,
    `filterJournal, query 1010: median ${(await medianMs(15, () => filterJournal(entries, accounts, query))).toFixed(1)} ms`,
    `GET profit-and-loss: median ${(await medianMs(15, () => ledger.profitAndLoss(`${year}-01-01`, today))).toFixed(1)} ms`,
    `GET balance-sheet: median ${(await medianMs(15, () => ledger.balanceSheet(today))).toFixed(1)} ms`,
  ];
  console.log(['The ledger over the API, Harbor Goods with the large seed:', ...lines].join('\n  '));
});
