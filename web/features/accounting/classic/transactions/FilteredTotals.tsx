import { formatUsd } from '../../../../core/money/formatUsd';
import type { AccountingTransaction } from '../model/ClassicAccountingRecords';
import { filteredTotals } from '../model/transactionFilters';
import { CARD, EXPENSE_TEXT, INCOME_TEXT } from '../page/classicAccountingLooks';

function Total({ label, amount, tone }: { label: string; amount: number; tone: string }) {
  return (
    <div className={CARD} role="group" aria-label={label}>
      <p className="text-sm font-medium text-slate-600">{label}</p>
      <p className={`mt-1 text-xl font-semibold ${tone}`}>{formatUsd(amount)}</p>
    </div>
  );
}

/** Over every kept row, on all pages. */
export function FilteredTotals({ rows }: { rows: readonly AccountingTransaction[] }) {
  const totals = filteredTotals(rows);
  return (
    <div className="grid grid-cols-1 gap-4 sm:grid-cols-3">
      <Total label="Filtered Income" amount={totals.income} tone={INCOME_TEXT} />
      <Total label="Filtered Expenses" amount={totals.expenses} tone={EXPENSE_TEXT} />
      <Total label="Filtered Net" amount={totals.net} tone="text-slate-900" />
    </div>
  );
}
