import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { invoiceText } from '../rules/invoiceText';
import type { EditTerms } from './editInvoiceTerms';

export interface EditCheckedValues {
  customerName: string;
  dueDate: string;
  terms: EditTerms;
}

/** Field messages; empty when the changes may be saved. */
export function validateInvoiceEdit(values: EditCheckedValues, invoiceDate: string): FieldErrors {
  const errors: FieldErrors = {};
  if (values.terms.choice === 'Payment Plan' && !(values.terms.installments >= 2)) errors.installments = invoiceText('errors.planMinInstallments');
  if (!values.customerName.trim()) errors.customerName = invoiceText('errors.customerName');
  if (!values.dueDate) errors.dueDate = invoiceText('errors.dueDate');
  else if (invoiceDate && values.dueDate < invoiceDate.slice(0, 10)) errors.dueDate = invoiceText('errors.dueBeforeInvoice');
  return errors;
}
