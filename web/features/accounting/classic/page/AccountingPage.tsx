import { useState } from 'react';
import { FOCUS_RING } from '../../../../core/classic/classicButtons';
import { AccountsTab } from '../books/AccountsTab';
import { CategoriesTab } from '../books/CategoriesTab';
import { AccountingDashboardTab } from '../dashboard/AccountingDashboardTab';
import type { AccountingAccount, AccountingCategory } from '../model/ClassicAccountingRecords';
import { ReportsTab, type ReportChoice } from '../reports/ReportsTab';
import { useServerReports } from '../reports/useServerReports';
import { TransactionsTab } from '../transactions/TransactionsTab';
import { useBookedTransactions } from '../transactions/useBookedTransactions';
import { ACCOUNTING_TABS, type AccountingTabKey } from './accountingTabs';

/** A new transaction's starting account or category, handed over from the accounts or categories tab. */
type Prefill = { account: AccountingAccount } | { category: AccountingCategory } | null;

/**
 * The older accounting page: only the current tab's body exists, and each tab loads its own lists afresh when
 * shown; every transaction is read once for the page, and again after a write.
 */
export function AccountingPage() {
  const [tab, setTab] = useState<AccountingTabKey>('dashboard');
  const [prefill, setPrefill] = useState<Prefill>(null);
  const [reportChoice, setReportChoice] = useState<ReportChoice>('profit-loss');
  const serverReports = useServerReports();
  const booked = useBookedTransactions();

  const record = (next: NonNullable<Prefill>) => {
    setPrefill(next);
    setTab('transactions');
  };

  return (
    <div className="flex flex-col gap-6">
      <header>
        <h1 className="text-2xl font-bold text-primary-darkest">Accounting</h1>
        <p className="mt-1 text-sm text-slate-600">Track income, expenses, and generate financial reports</p>
      </header>
      <div role="tablist" aria-label="Accounting" className="flex flex-wrap gap-1 border-b border-slate-200">
        {ACCOUNTING_TABS.map(({ key, label }) => (
          <button
            key={key}
            type="button"
            role="tab"
            aria-selected={tab === key}
            className={`-mb-px border-b-2 px-4 py-2 text-sm font-medium ${FOCUS_RING} ${
              tab === key ? 'border-accent-teal text-accent-teal' : 'border-transparent text-slate-600 hover:text-slate-900'
            }`}
            onClick={() => setTab(key)}
          >
            {label}
          </button>
        ))}
      </div>
      <div role="tabpanel" aria-label={ACCOUNTING_TABS.find(({ key }) => key === tab)?.label}>
        {tab === 'dashboard' && <AccountingDashboardTab />}
        {tab === 'transactions' && (
          <TransactionsTab
            booked={booked}
            prefillAccount={prefill && 'account' in prefill ? prefill.account : undefined}
            prefillCategory={prefill && 'category' in prefill ? prefill.category : undefined}
            onPrefillConsumed={() => setPrefill(null)}
          />
        )}
        {tab === 'accounts' && <AccountsTab booked={booked} onAddTransaction={(account) => record({ account })} />}
        {tab === 'categories' && <CategoriesTab booked={booked} onAddTransaction={(category) => record({ category })} />}
        {tab === 'reports' && <ReportsTab choice={reportChoice} onChoice={setReportChoice} serverReports={serverReports} />}
      </div>
    </div>
  );
}
