import type { Representative } from './Representative';
import type { RepActivity, RepPerformance } from './RepActivity';
import { isInRange, parseRepDate } from './repDates';
import { repPeriodMonths, repPeriodRange } from './repPeriodRange';
import type { RepPeriod } from './repPeriods';
import { isCountedSale, returnNetValue, saleNetShare, salesById } from './repSaleValues';
import { repPeriodTarget, repTermsAt } from './repTerms';

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

/** A representative's figures in a period: payments and returns count in the month they happened, at that month's rate. */
export function repPerformance(representative: Representative, activity: RepActivity, period: RepPeriod, now: Date = new Date()): RepPerformance {
  const { start, end } = repPeriodRange(period, now);
  const rateAt = (text: string) => repTermsAt(representative, parseRepDate(text)).commissionRate;
  const own = activity.sales.filter((sale) => sale.representativeId === representative.id && isCountedSale(sale));
  const byId = salesById(activity.sales);
  const periodSales = own.filter((sale) => isInRange(sale.invoiceDate, start, end));
  const periodReturns = activity.returns
    .filter((line) => line.representativeId === representative.id && isInRange(line.returnedAt, start, end))
    .map((line) => ({ at: line.returnedAt, value: returnNetValue(line, byId) }));
  const periodPayments = own.flatMap((sale) =>
    sale.payments.filter((payment) => isInRange(payment.paidAt, start, end)).map((payment) => ({ at: payment.paidAt, value: payment.amount * saleNetShare(sale) })),
  );
  const returned = sum(periodReturns.map((line) => line.value));
  const gross = sum(periodSales.map((sale) => sale.netTotal));
  const sales = gross - returned;
  const commission = (sum(periodPayments.map((p) => p.value * rateAt(p.at))) - sum(periodReturns.map((r) => r.value * rateAt(r.at)))) / 100;
  const rates = new Set(repPeriodMonths(period, now).map((month) => repTermsAt(representative, month).commissionRate));
  const target = repPeriodTarget(representative, period, now);
  const lastSaleAt = own.reduce<string | null>((latest, sale) => (latest === null || sale.invoiceDate > latest ? sale.invoiceDate : latest), null);
  return {
    sales,
    collected: sum(periodPayments.map((payment) => payment.value)),
    returned,
    outstanding: sum(periodSales.map((sale) => sale.balanceDue)),
    invoiceCount: periodSales.length,
    averageTicket: periodSales.length > 0 ? gross / periodSales.length : 0,
    target,
    attainment: target > 0 ? Math.max(0, sales) / target : null,
    commission,
    commissionRate: rates.size === 1 ? [...rates][0] : null,
    lastSaleAt,
  };
}
