import { useEffect, useState } from 'react';
import { roundMoney } from '../rules/roundMoney';
import type { AccountingData } from '../section/useAccountingData';

/** What the screen shows: a profit and loss over a range, or a balance sheet on a day (`from` left empty). */
export interface ShownTotals {
  report: 'pl' | 'bs';
  from: string;
  to: string;
  /** Net income for a profit and loss, total assets for a balance sheet. */
  total: number;
}

/**
 * Asks the service for its own totals of what the screen shows and says when they differ. Only the newest
 * question counts: an answer for older figures, or after the tab closed, is dropped; a failed one says nothing.
 */
export function useStatementFreshness(data: Pick<AccountingData, 'status' | 'entries' | 'profitAndLoss' | 'balanceSheet'>, shown: ShownTotals): boolean {
  const [stale, setStale] = useState(false);
  const { status, entries, profitAndLoss, balanceSheet } = data;
  const { report, from, to, total } = shown;

  useEffect(() => {
    let latest = true;
    setStale(false);
    if (status !== 'ready') return;
    const theirs = report === 'pl' ? profitAndLoss(from, to).then((totals) => totals.netIncome) : balanceSheet(to).then((totals) => totals.totalAssets);
    theirs.then(
      (answer) => {
        if (latest && roundMoney(answer - total) !== 0) setStale(true);
      },
      () => undefined,
    );
    return () => {
      latest = false;
    };
  }, [report, from, to, total, status, entries, profitAndLoss, balanceSheet]);

  return stale;
}
