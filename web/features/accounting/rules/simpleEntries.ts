import type { FieldErrors } from '../../../core/forms/fieldErrors';
import type { AccountSubtype, JournalLineInput, LedgerAccount } from '../model/LedgerRecords';
import { accountingText } from './accountingText';
import { roundMoney } from './roundMoney';

export const SIMPLE_ENTRY_KINDS = ['money-out', 'money-in', 'transfer'] as const;
export type SimpleEntryKind = (typeof SIMPLE_ENTRY_KINDS)[number];

const SIMPLE_KIND_KEYS: Readonly<Record<SimpleEntryKind, string>> = { 'money-out': 'moneyOut', 'money-in': 'moneyIn', transfer: 'transfer' };

/** A kind's label or hint in the language shown. */
export const simpleKindText = (kind: SimpleEntryKind, part: 'label' | 'hint'): string => accountingText(`simpleKind.${SIMPLE_KIND_KEYS[kind]}.${part}`);

export interface SimpleEntry {
  kind: SimpleEntryKind;
  amount: number;
  /** What it was for, where it came from, or (a transfer) the account the money went to. */
  categoryId: string;
  /** The account paid from or deposited to, or (a transfer) the account the money came from. */
  moneyAccountId: string;
  memo: string;
}

const MONEY_SUBTYPES: readonly AccountSubtype[] = ['cash', 'bank', 'credit_card'];
export const isMoneyAccount = (account: Pick<LedgerAccount, 'subtype'>): boolean => MONEY_SUBTYPES.includes(account.subtype);

const OUT_SUBTYPES: readonly AccountSubtype[] = ['accounts_payable', 'fixed_asset', 'other_asset', 'inventory_asset', 'owner_equity'];
const IN_SUBTYPES: readonly AccountSubtype[] = ['accounts_receivable', 'owner_equity', 'other_liability'];

const CATEGORY_RULE: Readonly<Record<SimpleEntryKind, (account: LedgerAccount) => boolean>> = {
  'money-out': (account) => account.type === 'expense' || OUT_SUBTYPES.includes(account.subtype),
  'money-in': (account) => account.type === 'income' || IN_SUBTYPES.includes(account.subtype),
  transfer: isMoneyAccount,
};

export function simpleCategoryAccounts(kind: SimpleEntryKind, accounts: readonly LedgerAccount[]): LedgerAccount[] {
  return accounts
    .filter((account) => account.isActive && CATEGORY_RULE[kind](account))
    .sort((a, b) => a.code.localeCompare(b.code));
}

/** Debit line first: money in debits the money account, money out and a transfer debit the category. */
export function simpleEntryLines(entry: SimpleEntry): JournalLineInput[] {
  const amount = roundMoney(Math.max(0, entry.amount));
  const [debited, credited] = entry.kind === 'money-in' ? [entry.moneyAccountId, entry.categoryId] : [entry.categoryId, entry.moneyAccountId];
  return [
    { accountId: debited, debit: amount, credit: 0, memo: entry.memo },
    { accountId: credited, debit: 0, credit: amount, memo: entry.memo },
  ];
}

const CATEGORY_MISSING: Readonly<Record<SimpleEntryKind, string>> = { transfer: 'validation.transferTo', 'money-in': 'validation.cameFrom', 'money-out': 'validation.wasFor' };
const MONEY_MISSING: Readonly<Record<SimpleEntryKind, string>> = { 'money-out': 'validation.paidFrom', 'money-in': 'validation.depositedTo', transfer: 'validation.transferFrom' };

export function validateSimpleEntry(entry: SimpleEntry): FieldErrors {
  const errors: FieldErrors = {};
  if (!(entry.amount > 0)) errors.amount = accountingText('validation.simpleAmount');
  if (!entry.categoryId) errors.categoryId = accountingText(CATEGORY_MISSING[entry.kind]);
  else if (entry.categoryId === entry.moneyAccountId) errors.categoryId = accountingText('validation.differentAccounts');
  if (!entry.moneyAccountId) errors.moneyAccountId = accountingText(MONEY_MISSING[entry.kind]);
  return errors;
}
