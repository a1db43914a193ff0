import type { PaymentScheduleEntry } from '../model/InvoiceRecord';
import { addMonthsIso } from './addMonthsIso';
import type { PaymentPlanPreview } from './PaymentPlanPreview';
import { parseTyped } from './parseTyped';

export interface PlanInput {
  total: number;
  downPayment: string | number;
  termMonths: number | undefined;
  invoiceDate: string;
}

export const planTerm = (term: number | undefined) =>
  term === undefined || !Number.isFinite(term) ? 1 : Math.min(24, Math.max(1, Math.round(term)));

/** The schedule in whole cents: the down payment, then equal instalments of which the last takes the rest. */
export function buildPaymentPlanPreview({ total, downPayment, termMonths, invoiceDate }: PlanInput): PaymentPlanPreview {
  const totalCents = Math.max(0, Math.round(total * 100));
  const downCents = Math.max(0, Math.round(parseTyped(downPayment) * 100));
  const financedCents = Math.max(0, totalCents - downCents);
  const term = planTerm(termMonths);
  const schedule: PaymentScheduleEntry[] = [];
  if (downCents > 0) schedule.push({ kind: 'down_payment', due_date: invoiceDate, amount: downCents / 100 });
  if (financedCents === 0) {
    return { total: totalCents / 100, downPayment: downCents / 100, financed: 0, installmentAmount: 0, schedule, dueDate: invoiceDate };
  }
  const installment = Math.round(financedCents / term);
  for (let k = 1; k <= term; k += 1) {
    const cents = k === term ? financedCents - installment * (term - 1) : installment;
    schedule.push({ kind: 'installment', due_date: addMonthsIso(invoiceDate, k), amount: cents / 100 });
  }
  return {
    total: totalCents / 100,
    downPayment: downCents / 100,
    financed: financedCents / 100,
    installmentAmount: installment / 100,
    schedule,
    dueDate: addMonthsIso(invoiceDate, term),
  };
}
