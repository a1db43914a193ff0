import type { AccountingTransaction, TransactionFormValues } from './ClassicAccountingRecords';

export type TransactionFormField = 'date' | 'description' | 'amount' | 'transaction_type' | 'account_id';
export type TransactionFormErrors = Partial<Record<TransactionFormField, string>>;

export interface TransactionFormStart {
  editTransaction?: AccountingTransaction;
  prefillAccountId?: string;
  prefillCategoryId?: string;
  today: string;
}

/** An edit starts from the transaction; a new one from today, an expense and the prefilled account or category. */
export function startingValues({ editTransaction: edit, prefillAccountId, prefillCategoryId, today }: TransactionFormStart): TransactionFormValues {
  if (edit)
    return {
      date: edit.date,
      description: edit.description,
      amount: edit.amount,
      transaction_type: edit.transaction_type,
      account_id: edit.account_id,
      category_id: edit.category_id,
      reference_note: edit.reference_note ?? '',
      linked_invoice_id: edit.linked_invoice_id ?? '',
    };
  return {
    date: today,
    description: '',
    amount: 0,
    transaction_type: 'expense',
    account_id: prefillAccountId ?? '',
    category_id: prefillCategoryId ?? '',
    reference_note: '',
    linked_invoice_id: '',
  };
}

/** The amount field's text as a number; anything unreadable counts as 0. */
export function readAmount(text: string): number {
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

export function validateTransactionForm(values: TransactionFormValues): TransactionFormErrors {
  const errors: TransactionFormErrors = {};
  if (!values.date) errors.date = 'Date is required';
  if (!values.description.trim()) errors.description = 'Description is required';
  if (!(values.amount > 0)) errors.amount = 'Amount must be greater than 0';
  if (!values.transaction_type) errors.transaction_type = 'Type is required';
  if (!values.account_id) errors.account_id = 'Account is required';
  return errors;
}
