import { useState, type FormEvent } from 'react';
import { PRIMARY_BUTTON, SECONDARY_BUTTON } from '../../../../core/classic/classicButtons';
import { FIELD } from '../../../../core/classic/classicPageStyles';
import { errorText } from '../../../../core/classic/errorText';
import { todayIso } from '../../../../core/dates/todayIso';
import { createTransaction, updateTransaction } from '../api/classicAccountingApi';
import type { AccountingAccount, AccountingCategory, AccountingTransaction, TransactionFormValues, TransactionType } from '../model/ClassicAccountingRecords';
import { readAmount, startingValues, validateTransactionForm, type TransactionFormErrors } from '../model/transactionForm';
import { ErrorBanner } from '../page/ErrorBanner';
import { CARD, CARD_TITLE, fieldLook, LINK_BUTTON } from '../page/classicAccountingLooks';
import { FormField } from './FormField';

interface TransactionFormProps {
  accounts: readonly AccountingAccount[];
  categories: readonly AccountingCategory[];
  editTransaction?: AccountingTransaction;
  prefillAccountId?: string;
  prefillCategoryId?: string;
  onDone: () => void;
  onCancel: () => void;
}

export function TransactionForm({ accounts, categories, editTransaction, prefillAccountId, prefillCategoryId, onDone, onCancel }: TransactionFormProps) {
  const [values, setValues] = useState<TransactionFormValues>(() => startingValues({ editTransaction, prefillAccountId, prefillCategoryId, today: todayIso() }));
  const [amountText, setAmountText] = useState(values.amount === 0 ? '' : String(values.amount));
  const [errors, setErrors] = useState<TransactionFormErrors>({});
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState<string | null>(null);
  const linkedInvoice = editTransaction?.linked_invoice_id;

  const change = (fields: Partial<TransactionFormValues>) => setValues((current) => ({ ...current, ...fields }));
  // "None" removes the category rather than setting it empty.
  const chooseCategory = (categoryId: string) =>
    setValues((current) => {
      const next: TransactionFormValues = { ...current, category_id: categoryId };
      if (!categoryId) delete next.category_id;
      return next;
    });

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const sent = linkedInvoice ? values : { ...values, amount: readAmount(amountText) };
    const problems = validateTransactionForm(sent);
    setErrors(problems);
    if (Object.keys(problems).length > 0) return;
    setSaveError(null);
    setSaving(true);
    try {
      await (editTransaction ? updateTransaction(editTransaction, sent) : createTransaction(sent));
      onDone();
    } catch (failure) {
      setSaveError(errorText(failure, 'Failed to save transaction'));
      setSaving(false);
    }
  };

  return (
    <section className={CARD} aria-label={editTransaction ? 'Edit Transaction' : 'New Transaction'}>
      <div className="mb-4 flex items-center justify-between gap-3">
        <h2 className={CARD_TITLE}>{editTransaction ? 'Edit Transaction' : 'New Transaction'}</h2>
        <button type="button" className={LINK_BUTTON} onClick={onCancel}>
          Cancel
        </button>
      </div>
      <ErrorBanner text={saveError} />
      {linkedInvoice && (
        <p className="mb-4 rounded-lg bg-blue-50 px-4 py-3 text-sm text-blue-800">
          Linked to Invoice: <strong>{linkedInvoice}</strong>
        </p>
      )}
      <form className="mt-4 grid grid-cols-1 gap-4 md:grid-cols-2" noValidate onSubmit={(event) => void submit(event)}>
        <FormField label="Date *" error={errors.date}>
          <input type="date" className={fieldLook(FIELD, errors.date)} value={values.date} onChange={(event) => change({ date: event.target.value })} />
        </FormField>
        <FormField label="Type *" error={errors.transaction_type}>
          <select className={fieldLook(FIELD, errors.transaction_type)} value={values.transaction_type} onChange={(event) => change({ transaction_type: event.target.value as TransactionType })}>
            <option value="income">Income</option>
            <option value="expense">Expense</option>
          </select>
        </FormField>
        <FormField label="Description *" error={errors.description}>
          <input className={fieldLook(FIELD, errors.description)} value={values.description} onChange={(event) => change({ description: event.target.value })} />
        </FormField>
        <FormField label="Amount *" error={errors.amount}>
          <input
            type="number"
            step="0.01"
            min="0"
            className={fieldLook(FIELD, errors.amount)}
            disabled={Boolean(linkedInvoice)}
            value={amountText}
            onChange={(event) => setAmountText(event.target.value)}
          />
        </FormField>
        <FormField label="Account *" error={errors.account_id}>
          <select className={fieldLook(FIELD, errors.account_id)} value={values.account_id} onChange={(event) => change({ account_id: event.target.value })}>
            <option value="">Select account...</option>
            {accounts.map((account) => (
              <option key={account.account_id} value={account.account_id}>
                {account.name}
              </option>
            ))}
          </select>
        </FormField>
        <FormField label="Category">
          <select className={FIELD} value={values.category_id ?? ''} onChange={(event) => chooseCategory(event.target.value)}>
            <option value="">None</option>
            {categories.map((category) => (
              <option key={category.category_id} value={category.category_id}>
                {category.name}
              </option>
            ))}
          </select>
        </FormField>
        <FormField label="Reference Note">
          <input className={FIELD} value={values.reference_note} onChange={(event) => change({ reference_note: event.target.value })} />
        </FormField>
        {!editTransaction && (
          <FormField label="Linked Invoice ID">
            <input className={FIELD} value={values.linked_invoice_id} onChange={(event) => change({ linked_invoice_id: event.target.value })} />
          </FormField>
        )}
        <div className="flex justify-end gap-3 md:col-span-2">
          <button type="button" className={SECONDARY_BUTTON} onClick={onCancel}>
            Cancel
          </button>
          <button type="submit" className={PRIMARY_BUTTON} disabled={saving}>
            {saving ? 'Saving...' : editTransaction ? 'Update' : 'Create'}
          </button>
        </div>
      </form>
    </section>
  );
}
