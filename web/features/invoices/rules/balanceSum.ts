import { roundCents } from '../../../core/money/roundCents';
import type { Invoice } from '../model/Invoice';

export function balanceSum(invoices: readonly Invoice[]): number {
  return roundCents(invoices.reduce((sum, invoice) => sum + invoice.balanceDue, 0));
}
