import { parseNaiveDate } from '../../../core/dates/parseNaiveDate';
import { roundCents } from '../../../core/money/roundCents';
import type { Invoice } from '../model/Invoice';
import { balanceSum } from './balanceSum';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { isDueSoon } from './isDueSoon';
import { isOpenStatus } from './isOpenStatus';

export interface InvoiceKpis {
  outstanding: number;
  openCount: number;
  overdue: number;
  overdueCount: number;
  collectedThisMonth: number;
  dueThisWeek: number;
  dueThisWeekCount: number;
  drafts: number;
}

export function invoiceKpis(invoices: readonly Invoice[], now: Date = new Date()): InvoiceKpis {
  const open: Invoice[] = [];
  const overdue: Invoice[] = [];
  const dueSoon: Invoice[] = [];
  for (const invoice of invoices) {
    const status = invoiceDisplayStatus(invoice, now);
    if (!isOpenStatus(status)) continue;
    open.push(invoice);
    if (status === 'Overdue') overdue.push(invoice);
    if (isDueSoon(invoice, now)) dueSoon.push(invoice);
  }
  const monthStart = new Date(now.getFullYear(), now.getMonth(), 1).getTime();
  // Payments count in the month they were received, also on invoices cancelled since.
  const collected = invoices
    .flatMap((invoice) => invoice.payments)
    .filter((payment) => parseNaiveDate(payment.paidAt).getTime() >= monthStart)
    .reduce((sum, payment) => sum + payment.amount, 0);
  return {
    outstanding: balanceSum(open),
    openCount: open.length,
    overdue: balanceSum(overdue),
    overdueCount: overdue.length,
    collectedThisMonth: roundCents(collected),
    dueThisWeek: balanceSum(dueSoon),
    dueThisWeekCount: dueSoon.length,
    drafts: invoices.filter((invoice) => invoice.status === 'Draft').length,
  };
}
