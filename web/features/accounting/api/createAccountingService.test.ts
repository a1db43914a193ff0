import { afterEach, expect, it } from 'vitest';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { entryTotals } from '../rules/entryRules';
import { balanceSheetStatement } from '../statements/statements';
import { AccountingApi } from './AccountingApi';
import { createAccountingService } from './createAccountingService';

afterEach(() => localStorage.clear());

it('takes the REST ledger with a session', () => {
  expect(createAccountingService(DEMO_STORES[0], fakeApiSession(() => []).session)).toBeInstanceOf(AccountingApi);
});

it.each(DEMO_STORES.map((store) => [store.name, store] as const))('the demo ledger of %s balances with its own invoices and store credits', async (_, store) => {
  const ledger = createAccountingService(store, null);
  const [accounts, entries] = [await ledger.listAccounts(), await ledger.listEntries()];
  expect(entries.some((entry) => entry.linkedType === 'invoice')).toBe(true);
  expect(entries.filter((entry) => entry.status === 'Posted' && entryTotals(entry.lines).difference !== 0)).toEqual([]);
  expect(balanceSheetStatement(accounts, entries, '9999-12-31').balanced).toBe(true);
});
