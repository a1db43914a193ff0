import { roundMoney } from '../rules/roundMoney';
import { accountingText } from '../rules/accountingText';
import { formatLongDate } from '../section/accountingFormats';
import type { BalanceSheet, ProfitAndLoss, StatementLine } from '../statements/statementRecords';
import type { FinancialStatement, StatementSection } from './FinancialStatement';

const lineOf = ({ account, amount }: StatementLine) => ({ code: account.code, label: account.name, amount });

function section(heading: string, lines: readonly StatementLine[], totalKey: string, total: number): StatementSection {
  return { heading, lines: lines.map(lineOf), total: { label: accountingText(`statement.${totalKey}`), amount: total } };
}

export function profitAndLossDocument(pl: ProfitAndLoss): FinancialStatement {
  return {
    title: accountingText('statement.profitAndLoss'),
    subtitle: `${formatLongDate(pl.from)} – ${formatLongDate(pl.to)}`,
    sections: [
      section(accountingText('statement.income'), pl.income, 'totalIncome', pl.totalIncome),
      section(accountingText('statement.cogs'), pl.cogs, 'totalCogs', pl.totalCogs),
      section(accountingText('statement.operatingExpenses'), pl.expenses, 'totalOperating', pl.totalOperating),
    ],
    summary: [
      { label: accountingText('statement.grossProfit'), amount: pl.grossProfit },
      { label: accountingText('statement.netIncome'), amount: pl.netIncome, strong: true },
    ],
  };
}

export function balanceSheetDocument(bs: BalanceSheet): FinancialStatement {
  const equity = section(accountingText('accountType.equity'), bs.equity, 'totalEquity', bs.totalEquity);
  equity.lines.push({ code: '', label: accountingText('statement.currentEarnings'), amount: bs.earnings });
  return {
    title: accountingText('statement.balanceSheet'),
    subtitle: accountingText('statement.asOf', { date: formatLongDate(bs.asOf) }),
    sections: [
      section(accountingText('accountType.asset'), bs.assets, 'totalAssets', bs.totalAssets),
      section(accountingText('accountType.liability'), bs.liabilities, 'totalLiabilities', bs.totalLiabilities),
      equity,
    ],
    summary: [{ label: accountingText('statement.totalLiabilitiesAndEquity'), amount: roundMoney(bs.totalLiabilities + bs.totalEquity), strong: true }],
  };
}
