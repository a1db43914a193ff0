import type { Representative, RepresentativeTerm } from './Representative';
import { repMonthKey } from './repDates';
import { repPeriodMonths } from './repPeriodRange';
import type { RepPeriod } from './repPeriods';

type Terms = Pick<RepresentativeTerm, 'monthlyTarget' | 'commissionRate'>;
type WithTerms = Pick<Representative, 'terms' | 'monthlyTarget' | 'commissionRate'>;

/** What held in the date's month; before the first term there is no target, but the first term's rate. */
export function repTermsAt(representative: WithTerms, date: Date): Terms {
  return repTermsInMonth(representative, repMonthKey(date));
}

/** What held in the month of the "YYYY-MM-01" key. */
export function repTermsInMonth(representative: WithTerms, month: string): Terms {
  const { terms } = representative;
  if (terms.length === 0) return { monthlyTarget: representative.monthlyTarget, commissionRate: representative.commissionRate };
  let held: Terms = { monthlyTarget: 0, commissionRate: terms[0].commissionRate };
  for (const term of terms) {
    if (term.effectiveMonth > month) break;
    held = { monthlyTarget: term.monthlyTarget, commissionRate: term.commissionRate };
  }
  return held;
}

export function repPeriodTarget(representative: WithTerms, period: RepPeriod, now: Date = new Date()): number {
  if (period === 'month' || period === '30d') return repTermsAt(representative, now).monthlyTarget;
  return repPeriodMonths(period, now).reduce((sum, month) => sum + repTermsAt(representative, month).monthlyTarget, 0);
}

const byMonth = (a: RepresentativeTerm, b: RepresentativeTerm) => (a.effectiveMonth < b.effectiveMonth ? -1 : a.effectiveMonth > b.effectiveMonth ? 1 : 0);

/** A change holds from the current month on; earlier months keep their terms. */
export function withCurrentTerms(terms: readonly RepresentativeTerm[], monthlyTarget: number, commissionRate: number, now: Date = new Date()): RepresentativeTerm[] {
  const month = repMonthKey(now);
  return [...terms.filter((term) => term.effectiveMonth !== month), { effectiveMonth: month, monthlyTarget, commissionRate }].sort(byMonth);
}

/**
 * The terms after a change of target or rate. A representative without terms had its own values in every
 * month so far: they become a term from its creation month, so past months keep them.
 */
export function changedTerms(stored: Representative, monthlyTarget: number, commissionRate: number, now: Date = new Date()): RepresentativeTerm[] {
  const since = repMonthKey(new Date(stored.createdAt));
  const former =
    stored.terms.length === 0 && since < repMonthKey(now)
      ? [{ effectiveMonth: since, monthlyTarget: stored.monthlyTarget, commissionRate: stored.commissionRate }]
      : stored.terms;
  return withCurrentTerms(former, monthlyTarget, commissionRate, now);
}
