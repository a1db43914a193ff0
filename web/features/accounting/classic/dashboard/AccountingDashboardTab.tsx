import { formatUsd } from '../../../../core/money/formatUsd';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { SignedAmount } from '../transactions/SignedAmount';
import { useAccountingDashboard } from './useAccountingDashboard';

function FigureCard({ label, amount, accent }: { label: string; amount: number; accent: string }) {
  return (
    <div className={`${CARD} border-l-4 ${accent}`} role="group" aria-label={label}>
      <p className="text-sm font-medium text-slate-600">{label}</p>
      <p className="mt-2 text-2xl font-semibold text-slate-900">{formatUsd(amount)}</p>
    </div>
  );
}

export function AccountingDashboardTab() {
  const { data, loading, error } = useAccountingDashboard();
  if (loading) return <TabSpinner label="Loading accounting dashboard" />;
  if (!data) return <ErrorBanner text={error} />;
  const { summary, recent } = data;
  return (
    <div className="flex flex-col gap-6">
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2 xl:grid-cols-4">
        <FigureCard label="Month Income" amount={summary.current_month_income} accent="border-l-emerald-500" />
        <FigureCard label="Month Expenses" amount={summary.current_month_expenses} accent="border-l-red-500" />
        <FigureCard label="Month Net" amount={summary.current_month_net} accent="border-l-accent-teal" />
        <FigureCard label="YTD Net" amount={summary.ytd_net} accent="border-l-accent-blue" />
      </div>
      <section className={CARD} aria-label="Recent Transactions">
        <h2 className={CARD_TITLE}>Recent Transactions</h2>
        {recent.length === 0 ? (
          <p className="mt-4 text-sm text-slate-500">No transactions yet</p>
        ) : (
          <ul className="mt-4 divide-y divide-slate-100">
            {recent.map((row) => (
              <li key={row.transaction_id} className="flex items-center justify-between gap-4 py-3">
                <div className="min-w-0">
                  <p className="truncate font-medium text-slate-900">{row.description}</p>
                  <p className="text-xs text-slate-500">{[row.date, row.account_name, ...(row.category_name ? [row.category_name] : [])].join(' · ')}</p>
                </div>
                <SignedAmount row={row} />
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}
