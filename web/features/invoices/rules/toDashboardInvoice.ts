import { roundCents } from '../../../core/money/roundCents';
import type { Invoice } from '../model/Invoice';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import type { LegacyInvoiceRow } from './LegacyInvoiceRow';

export function toDashboardInvoice(invoice: Invoice, now: Date = new Date()): LegacyInvoiceRow {
  const status = invoiceDisplayStatus(invoice, now);
  return {
    id: invoice.id,
    customer: invoice.customerName,
    email: invoice.customerEmail,
    invoiceDate: invoice.invoiceDate,
    dueDate: invoice.dueDate,
    financialStatus: status === 'Pending' ? 'Sent' : status,
    fulfillmentStatus: invoice.status === 'Paid' ? 'Fulfilled' : 'Pending Dispatch',
    total: invoice.total,
    revenue: roundCents(Math.max(0, invoice.total - invoice.tax)),
    warehouse: 'Central',
    inventoryType: 'General',
    unitCost: 0,
  };
}
