import type { SectionIntent } from '../../../core/suite/SectionIntent';
import type { Invoice } from '../model/Invoice';
import { DEFAULT_INVOICE_FILTERS, type InvoiceFilters } from '../rules/InvoiceFilters';

export interface InvoiceIntentEffect {
  filters?: InvoiceFilters;
  /** The invoice to show in the drawer; null closes it. */
  drawerId?: string | null;
  openForm?: { customerId?: string };
}

/** What an intent does to the section; actions it does not take are only acknowledged. */
export function applyInvoiceIntent(intent: SectionIntent, invoices: readonly Invoice[]): InvoiceIntentEffect {
  switch (intent.action) {
    case 'new-invoice':
      return { openForm: { customerId: intent.customerId } };
    case 'filter-overdue':
      return { filters: { ...DEFAULT_INVOICE_FILTERS, status: 'Overdue' } };
    case 'filter-representative':
      return { filters: { ...DEFAULT_INVOICE_FILTERS, representativeId: intent.representativeId ?? 'all' } };
    case 'show-invoice': {
      const wanted = String(intent.invoiceId ?? '');
      const found = invoices.find((invoice) => invoice.number === wanted || invoice.id === wanted);
      return { filters: { ...DEFAULT_INVOICE_FILTERS, query: found?.number ?? wanted }, drawerId: found?.id ?? null };
    }
    default:
      return {};
  }
}
