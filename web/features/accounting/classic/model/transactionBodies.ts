import type { AccountingTransaction, TransactionFormValues } from './ClassicAccountingRecords';

/** The form's fields as they stand: the description untrimmed, blank texts as empty strings. */
export const createTransactionBody = (values: TransactionFormValues): TransactionFormValues => ({ ...values });

/**
 * An update replaces the editable fields; a cleared category or note is left out rather than sent empty, an
 * invoice's amount is never sent, and the invoice link is never changed.
 */
export function updateTransactionBody(values: TransactionFormValues, transaction: Pick<AccountingTransaction, 'linked_invoice_id'>): Record<string, unknown> {
  return {
    date: values.date,
    description: values.description,
    transaction_type: values.transaction_type,
    account_id: values.account_id,
    ...(values.category_id ? { category_id: values.category_id } : {}),
    ...(values.reference_note ? { reference_note: values.reference_note } : {}),
    ...(transaction.linked_invoice_id ? {} : { amount: values.amount }),
  };
}

/** Newest first by the date text; a day's transactions keep the service's order. */
export const newestTransactionsFirst = (transactions: readonly AccountingTransaction[]): AccountingTransaction[] =>
  [...transactions].sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
