import type { Invoice } from '../model/Invoice';
import type { ContactField, ContactUpdate, CustomerContact } from './ContactUpdate';
import { invoiceText } from './invoiceText';

const FIELDS: ReadonlyArray<[ContactField, string, (customer: CustomerContact) => string]> = [
  ['customerName', 'contactField.name', (customer) => customer.name],
  ['customerEmail', 'contactField.email', (customer) => customer.email],
  ['customerPhone', 'contactField.phone', (customer) => customer.phone],
  ['customerAddress', 'contactField.address', (customer) => customer.address || customer.location],
];

/** Where the linked customer's record now differs from the invoice's snapshot; a field the record emptied is left alone. */
export function invoiceContactUpdates(invoice: Invoice, customer: CustomerContact | null | undefined): ContactUpdate[] {
  if (!customer || customer.id !== invoice.customerId) return [];
  const updates: ContactUpdate[] = [];
  for (const [field, labelKey, read] of FIELDS) {
    const from = invoice[field].trim();
    const to = (read(customer) ?? '').trim();
    if (to && to !== from) updates.push({ field, label: invoiceText(labelKey), from, to });
  }
  return updates;
}
