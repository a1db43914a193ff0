import type { Representative } from './Representative';
import type { RepActivity, RepPerformance } from './RepActivity';
import { repLedger, type RepLedgerEntry } from './repLedger';
import { repPeriodMonths, repPeriodRange } from './repPeriodRange';
import type { RepPeriod } from './repPeriods';
import { repPeriodTarget, repTermsAt, repTermsInMonth } from './repTerms';

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** A representative's figures in a period: payments and returns count in the month they happened, at that month's rate. */
export function repPerformance(representative: Representative, activity: RepActivity, period: RepPeriod, now: Date = new Date()): RepPerformance {
  const { start, end } = repPeriodRange(period, now);
  const from = start.getTime();
  const to = end.getTime();
  const inPeriod = ({ at }: { at: number }) => at >= from && at <= to;
  const rates = new Map<string, number>();
  const rateIn = (month: string) => {
    let rate = rates.get(month);
    if (rate === undefined) rates.set(month, (rate = repTermsInMonth(representative, month).commissionRate));
    return rate;
  };
  const earned = (entries: RepLedgerEntry[]) => sum(entries.map((entry) => entry.value * rateIn(entry.month)));

  const ledger = repLedger(activity, representative.id);
  const periodSales = ledger.sales.filter(inPeriod).map(({ sale }) => sale);
  const periodReturns = ledger.returns.filter(inPeriod);
  const periodPayments = ledger.payments.filter(inPeriod);
  const returned = sum(periodReturns.map((line) => line.value));
  const gross = sum(periodSales.map((sale) => sale.netTotal));
  const sales = gross - returned;
  const monthRates = new Set(repPeriodMonths(period, now).map((month) => repTermsAt(representative, month).commissionRate));
  const target = repPeriodTarget(representative, period, now);
  return {
    sales,
    collected: sum(periodPayments.map((payment) => payment.value)),
    returned,
    outstanding: sum(periodSales.map((sale) => sale.balanceDue)),
    invoiceCount: periodSales.length,
    averageTicket: periodSales.length > 0 ? gross / periodSales.length : 0,
    target,
    attainment: target > 0 ? Math.max(0, sales) / target : null,
    commission: (earned(periodPayments) - earned(periodReturns)) / 100,
    commissionRate: monthRates.size === 1 ? [...monthRates][0] : null,
    lastSaleAt: ledger.lastSaleAt,
  };
}
