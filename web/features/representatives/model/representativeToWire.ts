import type { RepresentativeValues } from './RepresentativeValues';
import { repMonthKey } from './repDates';

const trimmedOrNull = (text: string) => text.trim() || null;

/** The suite's create and update body; the target and rate hold from the month of now. */
export function representativeToWire(values: RepresentativeValues, now: Date = new Date()) {
  return {
    name: values.name.trim(),
    email: trimmedOrNull(values.email),
    phone: trimmedOrNull(values.phone),
    notes: trimmedOrNull(values.notes),
    role: values.role,
    is_active: values.status === 'Active',
    commission_rate: values.commissionRate,
    monthly_target: values.monthlyTarget,
    terms_effective_month: repMonthKey(now),
  };
}
