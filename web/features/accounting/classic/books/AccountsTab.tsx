import { ConfirmDialog } from '../../../../core/classic/ConfirmDialog';
import { ACCOUNT_TYPE_LABELS, CLASSIC_ACCOUNT_TYPES, type AccountingAccount } from '../model/ClassicAccountingRecords';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE } from '../page/classicAccountingLooks';
import { TabSpinner } from '../page/TabSpinner';
import { ACCOUNT_BOOK } from './accountBook';
import { AccountTypeSelect } from './AccountTypeSelect';
import { BookAddRow } from './BookAddRow';
import { BookList } from './BookList';
import type { BookedTransactions } from '../transactions/useBookedTransactions';
import { useBookTab } from './useBookTab';

interface AccountsTabProps {
  booked: BookedTransactions;
  onAddTransaction?: (account: AccountingAccount) => void;
}

export function AccountsTab({ booked, onAddTransaction }: AccountsTabProps) {
  const tab = useBookTab(ACCOUNT_BOOK, booked);
  return (
    <div className="flex flex-col gap-4">
      <h2 className={CARD_TITLE}>Accounts</h2>
      <ErrorBanner text={tab.error} />
      {tab.loading ? (
        <TabSpinner label="Loading accounts" />
      ) : (
        <>
          <BookAddRow
            fieldName="Account name"
            buttonLabel="Add Account"
            name={tab.addDraft.name}
            onName={(name) => tab.setAddDraft((draft) => ({ ...draft, name }))}
            error={tab.addError}
            adding={tab.adding}
            onAdd={() => void tab.add()}
          >
            <AccountTypeSelect label="Account type" value={tab.addDraft.account_type} onChange={(account_type) => tab.setAddDraft((draft) => ({ ...draft, account_type }))} />
          </BookAddRow>
          {CLASSIC_ACCOUNT_TYPES.map((type) => (
            <section key={type} className={CARD} aria-label={ACCOUNT_TYPE_LABELS[type]}>
              <h3 className="text-base font-semibold text-primary-darkest">{ACCOUNT_TYPE_LABELS[type]}</h3>
              <BookList
                kind={ACCOUNT_BOOK}
                tab={tab}
                rows={tab.records.filter((account) => account.account_type === type)}
                noun="account"
                emptyText="No accounts"
                onRecord={onAddTransaction}
                editFields={(draft, change) => <AccountTypeSelect label="Edit account type" value={draft.account_type} onChange={(account_type) => change({ ...draft, account_type })} />}
              />
            </section>
          ))}
        </>
      )}
      <ConfirmDialog
        isOpen={tab.deleting !== null}
        title="Delete Account"
        message={`Are you sure you want to delete "${tab.deleting?.name ?? ''}"? This action cannot be undone.`}
        confirmLabel="Delete"
        variant="danger"
        isProcessing={tab.deleteBusy}
        onConfirm={() => void tab.confirmDelete()}
        onCancel={tab.cancelDelete}
      />
    </div>
  );
}
