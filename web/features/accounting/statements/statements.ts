import type { JournalEntry, LedgerAccount } from '../model/LedgerRecords';
import { roundMoney } from '../rules/roundMoney';
import { accountBalances, sumBalances, type Balances } from './accountBalances';
import type { BalanceSheet, ProfitAndLoss, StatementLine } from './statementRecords';

/** The matching accounts with a balance, by code; a zero balance is no line but still counts in a total. */
export function statementLines(accounts: readonly LedgerAccount[], balances: Balances, predicate: (account: LedgerAccount) => boolean): StatementLine[] {
  return accounts
    .filter(predicate)
    .map((account) => ({ account, amount: balances.get(account.id) ?? 0 }))
    .filter((line) => line.amount !== 0)
    .sort((a, b) => a.account.code.localeCompare(b.account.code));
}

const total = (lines: readonly StatementLine[]) => roundMoney(lines.reduce((sum, line) => sum + line.amount, 0));

const isCogs = (account: LedgerAccount) => account.subtype === 'cost_of_goods_sold';

export function profitAndLossStatement(accounts: readonly LedgerAccount[], entries: readonly JournalEntry[], from: string, to: string): ProfitAndLoss {
  const balances = accountBalances(accounts, entries, { from, to });
  const income = statementLines(accounts, balances, (account) => account.type === 'income');
  const cogs = statementLines(accounts, balances, isCogs);
  const expenses = statementLines(accounts, balances, (account) => account.type === 'expense' && !isCogs(account));
  const totalIncome = total(income);
  const totalCogs = total(cogs);
  const totalOperating = total(expenses);
  const totalExpense = roundMoney(totalCogs + totalOperating);
  return {
    from,
    to,
    income,
    cogs,
    expenses,
    totalIncome,
    totalCogs,
    grossProfit: roundMoney(totalIncome - totalCogs),
    totalOperating,
    totalExpense,
    netIncome: roundMoney(totalIncome - totalExpense),
  };
}

export function balanceSheetStatement(accounts: readonly LedgerAccount[], entries: readonly JournalEntry[], asOf: string): BalanceSheet {
  const balances = accountBalances(accounts, entries, { to: asOf });
  const ofType = (type: LedgerAccount['type']) => (account: LedgerAccount) => account.type === type;
  const assets = statementLines(accounts, balances, ofType('asset'));
  const liabilities = statementLines(accounts, balances, ofType('liability'));
  const equity = statementLines(accounts, balances, ofType('equity'));
  const earnings = roundMoney(sumBalances(accounts, balances, ofType('income')) - sumBalances(accounts, balances, ofType('expense')));
  const totalAssets = total(assets);
  const totalLiabilities = total(liabilities);
  const totalEquity = roundMoney(total(equity) + earnings);
  return {
    asOf,
    assets,
    liabilities,
    equity,
    earnings,
    totalAssets,
    totalLiabilities,
    totalEquity,
    balanced: roundMoney(totalAssets - totalLiabilities - totalEquity) === 0,
  };
}
