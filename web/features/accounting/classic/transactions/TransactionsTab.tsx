import { Plus } from 'lucide-react';
import { useEffect } from 'react';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import type { AccountingAccount, AccountingCategory } from '../model/ClassicAccountingRecords';
import { hasActiveFilters } from '../model/transactionFilters';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD_TITLE, LINK_BUTTON } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { FilteredTotals } from './FilteredTotals';
import { TransactionFilterBar } from './TransactionFilterBar';
import { TransactionForm } from './TransactionForm';
import { TransactionTable } from './TransactionTable';
import type { BookedTransactions } from './useBookedTransactions';
import { useTransactionsTab } from './useTransactionsTab';

interface TransactionsTabProps {
  booked: BookedTransactions;
  prefillAccount?: AccountingAccount;
  prefillCategory?: AccountingCategory;
  /** Called when the form opened for a prefill is saved or cancelled. */
  onPrefillConsumed: () => void;
}

export function TransactionsTab({ booked, prefillAccount, prefillCategory, onPrefillConsumed }: TransactionsTabProps) {
  const tab = useTransactionsTab(booked);
  const { openNew } = tab;

  // A handed-over account or category opens a new transaction with it chosen.
  useEffect(() => {
    if (prefillAccount || prefillCategory) openNew();
  }, [prefillAccount, prefillCategory, openNew]);

  if (tab.loading) return <TabSpinner label="Loading transactions" />;

  if (tab.form.open) {
    const finish = (saved: boolean) => {
      tab.closeForm();
      onPrefillConsumed();
      if (saved) tab.reload();
    };
    return (
      <TransactionForm
        accounts={tab.accounts}
        categories={tab.categories}
        editTransaction={tab.form.edit}
        prefillAccountId={prefillAccount?.account_id}
        prefillCategoryId={prefillCategory?.category_id}
        onDone={() => finish(true)}
        onCancel={() => finish(false)}
      />
    );
  }

  const filtering = hasActiveFilters(tab.filters);
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h2 className={CARD_TITLE}>Transactions</h2>
        <button type="button" className={PRIMARY_BUTTON} onClick={tab.openNew}>
          <Plus size={16} aria-hidden="true" />
          Add Transaction
        </button>
      </div>
      <ErrorBanner text={tab.error} />
      <TransactionFilterBar filters={tab.filters} accounts={tab.accounts} categories={tab.categories} onChange={tab.setFilter} />
      {filtering && (
        <>
          <div>
            <button type="button" className={LINK_BUTTON} onClick={tab.clearFilters}>
              Clear all filters
            </button>
          </div>
          <FilteredTotals rows={tab.kept} />
        </>
      )}
      <TransactionTable rows={tab.pageRows} page={tab.page} pageCount={tab.pageCount} onPage={tab.setPage} onEdit={tab.openEdit} onDelete={tab.askDelete} />
      <ConfirmDialog
        isOpen={tab.deleting !== null}
        title="Delete Transaction"
        message="Are you sure you want to delete this transaction? This action cannot be undone."
        confirmLabel="Delete"
        variant="danger"
        isProcessing={tab.deleteBusy}
        onConfirm={() => void tab.confirmDelete()}
        onCancel={tab.cancelDelete}
      />
    </div>
  );
}
