import type { InvoiceFormLine } from './InvoiceFormLine';
import { OPENING_LINE } from './InvoiceFormLine';
import type { InvoiceFormState } from './InvoiceFormState';
import { plusDays } from './plusDays';

export interface ContactFields {
  name: string;
  email: string;
  address: string;
  phone: string;
}

export const EMPTY_CONTACT: ContactFields = { name: '', email: '', address: '', phone: '' };

// The SKU and the stock arrive with the products after a draft opens; they are not the user's changes.
const rowsWithoutSku = (lines: readonly InvoiceFormLine[]) => JSON.stringify(lines.map(({ sku: _sku, available: _available, ...rest }) => rest));

/** What a draft edit compares with its opening. */
export function draftFingerprint(state: InvoiceFormState): string {
  const { customerId, customerName, customerEmail, customerAddress, customerPhone, invoiceDate, dueDate, paymentOption } = state;
  const { installmentCount, installmentFrequency, representativeId, notes, taxRate, extraCosts } = state;
  return JSON.stringify([
    customerId, customerName, customerEmail, customerAddress, customerPhone, invoiceDate, dueDate, paymentOption,
    installmentCount, installmentFrequency, representativeId, notes, taxRate, extraCosts, rowsWithoutSku(state.lines),
  ]);
}

export function draftHasChanges(state: InvoiceFormState, openingFingerprint: string, scanText: string): boolean {
  return scanText !== '' || draftFingerprint(state) !== openingFingerprint;
}

export interface NewInvoiceOpening {
  contact: ContactFields;
  today: string;
  defaultRate: number;
}

export function newInvoiceHasChanges(state: InvoiceFormState, opening: NewInvoiceOpening, scanText: string): boolean {
  const contact: ContactFields = { name: state.customerName, email: state.customerEmail, address: state.customerAddress, phone: state.customerPhone };
  const contactChanged = (Object.keys(contact) as Array<keyof ContactFields>).some((field) => contact[field].trim() !== opening.contact[field].trim());
  return (
    contactChanged ||
    state.notes.trim() !== '' ||
    scanText.trim() !== '' ||
    state.invoiceDate !== opening.today ||
    state.dueDate !== plusDays(opening.today, 14) ||
    state.paymentOption !== 'Cash' ||
    state.representativeId !== '' ||
    state.taxRate !== opening.defaultRate ||
    state.extraCosts !== 0 ||
    JSON.stringify(state.lines) !== JSON.stringify([OPENING_LINE])
  );
}
