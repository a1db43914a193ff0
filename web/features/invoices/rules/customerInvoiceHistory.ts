import type { Invoice } from '../model/Invoice';
import { balanceSum } from './balanceSum';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { isOpenStatus } from './isOpenStatus';

export interface CustomerInvoiceHistory {
  count: number;
  recent: Invoice[];
  outstanding: number;
}

export function customerInvoiceHistory(
  invoices: readonly Invoice[],
  customerId: string,
  limit = 5,
  now: Date = new Date(),
): CustomerInvoiceHistory {
  const own = invoices
    .filter((invoice) => invoice.customerId === customerId)
    .sort((a, b) => (a.invoiceDate !== b.invoiceDate ? (a.invoiceDate < b.invoiceDate ? 1 : -1) : a.number < b.number ? 1 : a.number > b.number ? -1 : 0));
  return {
    count: own.length,
    recent: own.slice(0, limit),
    outstanding: balanceSum(own.filter((invoice) => isOpenStatus(invoiceDisplayStatus(invoice, now)))),
  };
}
