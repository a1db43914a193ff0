import type { Invoice } from '../model/Invoice';
import { balanceSum } from './balanceSum';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { isDueSoon } from './isDueSoon';

export interface InvoiceAttention {
  overdue: Invoice[];
  overdueTotal: number;
  remindable: Invoice[];
  drafts: Invoice[];
  dueSoon: Invoice[];
  dueSoonTotal: number;
}

export function invoiceAttention(invoices: readonly Invoice[], now: Date = new Date()): InvoiceAttention {
  // Oldest debt first.
  const overdue = invoices
    .filter((invoice) => invoiceDisplayStatus(invoice, now) === 'Overdue')
    .sort((a, b) => (a.dueDate < b.dueDate ? -1 : a.dueDate > b.dueDate ? 1 : 0));
  const dueSoon = invoices.filter((invoice) => isDueSoon(invoice, now));
  return {
    overdue,
    overdueTotal: balanceSum(overdue),
    remindable: overdue.filter((invoice) => invoice.customerEmail.trim() !== ''),
    drafts: invoices.filter((invoice) => invoice.status === 'Draft'),
    dueSoon,
    dueSoonTotal: balanceSum(dueSoon),
  };
}
