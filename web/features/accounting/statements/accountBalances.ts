import type { JournalEntry, LedgerAccount } from '../model/LedgerRecords';
import { isDebitNormal } from '../rules/entryRules';
import { roundMoney } from '../rules/roundMoney';

/** Either end left out is open. */
export interface BalanceRange {
  from?: string;
  to?: string;
}

export type Balances = Map<string, number>;

/**
 * Each account's balance over the posted entries of the range, positive on its normal side. Reversals are
 * posted entries like any other; lines on accounts not in the list count nowhere.
 */
export function accountBalances(accounts: readonly LedgerAccount[], entries: readonly JournalEntry[], range: BalanceRange = {}): Balances {
  const balances: Balances = new Map(accounts.map((account) => [account.id, 0]));
  const debitNormal = new Map(accounts.map((account) => [account.id, isDebitNormal(account.type)]));
  for (const entry of entries) {
    if (entry.status !== 'Posted') continue;
    if ((range.from && entry.date < range.from) || (range.to && entry.date > range.to)) continue;
    for (const line of entry.lines) {
      const normal = debitNormal.get(line.accountId);
      if (normal === undefined) continue;
      const signed = normal ? line.debit - line.credit : line.credit - line.debit;
      balances.set(line.accountId, roundMoney(balances.get(line.accountId)! + signed));
    }
  }
  return balances;
}

export function sumBalances(accounts: readonly LedgerAccount[], balances: Balances, predicate: (account: LedgerAccount) => boolean): number {
  return roundMoney(accounts.filter(predicate).reduce((sum, account) => sum + (balances.get(account.id) ?? 0), 0));
}
