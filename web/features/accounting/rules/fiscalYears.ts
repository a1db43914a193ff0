import { localDateIso } from '../../../core/dates/localDateIso';
import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { isBlank } from '../../../core/forms/isBlank';
import type { FiscalPeriod, FiscalYear } from '../model/LedgerRecords';
import { accountingText } from './accountingText';

export interface DayRange {
  start: string;
  end: string;
}

/** The calendar month `offset` months after `month` (1 to 12) of `year`, first to last day. */
export function monthRange(year: number, month: number, offset = 0): DayRange {
  const first = new Date(year, month - 1 + offset, 1);
  const last = new Date(first.getFullYear(), first.getMonth() + 1, 0);
  return { start: localDateIso(first), end: localDateIso(last) };
}

/** Twelve months from the start month of the first year. */
export function fiscalYearRange(startMonth: number, firstYear: number): DayRange {
  return { start: monthRange(firstYear, startMonth).start, end: monthRange(firstYear, startMonth, 11).end };
}

export function monthlyPeriods(year: Pick<FiscalYear, 'id' | 'startMonth'>, firstYear: number): FiscalPeriod[] {
  return Array.from({ length: 12 }, (_, k) => ({
    id: `${year.id}-p${k + 1}`,
    fiscalYearId: year.id,
    ...monthRange(firstYear, year.startMonth, k),
    isClosed: false,
  }));
}

export interface FiscalYearValues {
  label: string;
  startMonth: number;
  firstYear: number;
}

const FIRST_ALLOWED_YEAR = 2000;
const LAST_ALLOWED_YEAR = 2100;

export function validateFiscalYear(values: FiscalYearValues, labels: readonly string[], periods: readonly FiscalPeriod[]): FieldErrors {
  const errors: FieldErrors = {};
  const label = values.label.trim().toLowerCase();
  if (isBlank(values.label)) errors.label = accountingText('validation.yearLabel');
  else if (labels.some((existing) => existing.toLowerCase() === label)) errors.label = accountingText('validation.yearLabelTaken');
  const year = values.firstYear;
  if (typeof year !== 'number' || Number.isNaN(year)) errors.firstYear = accountingText('validation.firstYear');
  else if (!Number.isInteger(year) || year < FIRST_ALLOWED_YEAR || year > LAST_ALLOWED_YEAR) errors.firstYear = accountingText('validation.yearRange');
  else {
    const range = fiscalYearRange(values.startMonth, year);
    if (periods.some((period) => period.start <= range.end && range.start <= period.end)) errors.firstYear = accountingText('validation.yearOverlap');
  }
  return errors;
}
