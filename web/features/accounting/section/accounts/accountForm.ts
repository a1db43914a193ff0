import { ACCOUNT_SUBTYPES, type AccountInput, type AccountSubtype, type AccountType, type JournalEntry, type LedgerAccount } from '../../model/LedgerRecords';
import { nextAccountCode } from '../../rules/accountCodes';
import { isDebitNormal } from '../../rules/entryRules';
import { roundMoney } from '../../rules/roundMoney';

export function accountStartValues(account: LedgerAccount | null, accounts: readonly LedgerAccount[]): AccountInput {
  if (account) return { code: account.code, name: account.name, type: account.type, subtype: account.subtype, parentId: account.parentId };
  return { code: nextAccountCode('expense', 'operating_expense', accounts), name: '', type: 'expense', subtype: 'operating_expense', parentId: null };
}

/** A new account's code follows the type and subtype while it is still the suggestion; a typed code stays. */
function followedCode(values: AccountInput, type: AccountType, subtype: AccountSubtype, accounts: readonly LedgerAccount[], isNew: boolean): string {
  const suggested = values.code === nextAccountCode(values.type, values.subtype, accounts);
  return isNew && suggested ? nextAccountCode(type, subtype, accounts) : values.code;
}

/** Another type takes its first subtype and leaves the parent, which was of the old type. */
export function withAccountType(values: AccountInput, type: AccountType, accounts: readonly LedgerAccount[], isNew: boolean): AccountInput {
  const subtype = ACCOUNT_SUBTYPES[type][0];
  return { ...values, type, subtype, parentId: null, code: followedCode(values, type, subtype, accounts, isNew) };
}

export function withAccountSubtype(values: AccountInput, subtype: AccountSubtype, accounts: readonly LedgerAccount[], isNew: boolean): AccountInput {
  return { ...values, subtype, code: followedCode(values, values.type, subtype, accounts, isNew) };
}

/** What the entry moved on the account, on the account's normal side. */
export function accountAmountIn(entry: Pick<JournalEntry, 'lines'>, account: Pick<LedgerAccount, 'id' | 'type'>): number {
  const sign = isDebitNormal(account.type) ? 1 : -1;
  return roundMoney(entry.lines.filter((line) => line.accountId === account.id).reduce((sum, line) => sum + sign * (line.debit - line.credit), 0));
}
