import type { AccountSubtype, AccountType, LedgerAccount } from '../model/LedgerRecords';
import { accountingText } from './accountingText';

const BASE_BY_TYPE: Readonly<Record<AccountType, number>> = { asset: 1000, liability: 2000, equity: 3000, income: 4000, expense: 6000 };
const COGS_BASE = 5000;
const RANGE_WIDTH = 1000;

export function accountCodeBase(type: AccountType, subtype: AccountSubtype): number {
  return type === 'expense' && subtype === 'cost_of_goods_sold' ? COGS_BASE : BASE_BY_TYPE[type];
}

export function codeRangeHint(type: AccountType, subtype: AccountSubtype): string {
  const key = type === 'expense' && subtype === 'cost_of_goods_sold' ? 'cogs' : type;
  return accountingText(`codeRange.${key}`);
}

/** The first free tenth code of the range, else the first free code, else the base itself; inactive codes count as used. */
export function nextAccountCode(type: AccountType, subtype: AccountSubtype, accounts: readonly Pick<LedgerAccount, 'code'>[]): string {
  const base = accountCodeBase(type, subtype);
  const used = new Set(accounts.map((account) => account.code));
  for (const step of [10, 1]) {
    for (let code = base + step; code < base + RANGE_WIDTH; code += step) if (!used.has(String(code))) return String(code);
  }
  return String(base);
}
