import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import type { AccountingCategory } from '../model/ClassicAccountingRecords';
import { categoryDeleteText } from '../model/categoryDeleteText';
import { totalOf } from '../model/recordTotals';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { BookAddRow } from './BookAddRow';
import { BookList } from './BookList';
import { CATEGORY_BOOK } from './categoryBook';
import type { BookedTransactions } from '../transactions/useBookedTransactions';
import { useBookTab } from './useBookTab';

interface CategoriesTabProps {
  booked: BookedTransactions;
  onAddTransaction?: (category: AccountingCategory) => void;
}

export function CategoriesTab({ booked, onAddTransaction }: CategoriesTabProps) {
  const tab = useBookTab(CATEGORY_BOOK, booked);
  const deleting = tab.deleting;
  return (
    <div className="flex flex-col gap-4">
      <h2 className={CARD_TITLE}>Categories</h2>
      <ErrorBanner text={tab.error} />
      {tab.loading ? (
        <TabSpinner label="Loading categories" />
      ) : (
        <>
          <BookAddRow
            fieldName="Category name"
            buttonLabel="Add Category"
            name={tab.addDraft.name}
            onName={(name) => tab.setAddDraft({ name })}
            error={tab.addError}
            adding={tab.adding}
            onAdd={() => void tab.add()}
          />
          <section className={CARD} aria-label="Categories">
            <BookList kind={CATEGORY_BOOK} tab={tab} rows={tab.records} noun="category" emptyText="No categories" onRecord={onAddTransaction} />
          </section>
        </>
      )}
      <ConfirmDialog
        isOpen={deleting !== null}
        title="Delete Category"
        message={deleting ? categoryDeleteText(deleting.name, totalOf(tab.totals, deleting.category_id).count) : ''}
        confirmLabel="Delete"
        variant="danger"
        isProcessing={tab.deleteBusy}
        onConfirm={() => void tab.confirmDelete()}
        onCancel={tab.cancelDelete}
      />
    </div>
  );
}
