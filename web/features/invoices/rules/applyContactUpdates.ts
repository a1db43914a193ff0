import type { Invoice } from '../model/Invoice';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { ContactUpdate } from './ContactUpdate';

/** A change of contact texts only, so an issued invoice accepts it. */
export function applyContactUpdates(invoice: Invoice, updates: readonly ContactUpdate[]): InvoiceUpdate {
  const change: InvoiceUpdate = {
    customerName: invoice.customerName,
    customerEmail: invoice.customerEmail,
    customerPhone: invoice.customerPhone,
    customerAddress: invoice.customerAddress,
    dueDate: invoice.dueDate,
    paymentTerms: invoice.paymentTerms,
    notes: invoice.notes,
    representativeId: invoice.representativeId,
    rowVersion: invoice.rowVersion,
  };
  for (const update of updates) change[update.field] = update.to;
  return change;
}
