import { localDateIso } from '../../../core/dates/localDateIso';
import { accountingText } from '../rules/accountingText';
import { monthRange } from '../rules/fiscalYears';
import type { ReportRange } from './statementRecords';

export const RANGE_PRESETS = ['this-month', 'last-month', 'this-quarter', 'ytd', 'last-year', 'custom'] as const;
export type RangePreset = (typeof RANGE_PRESETS)[number];

const RANGE_PRESET_KEYS: Readonly<Record<RangePreset, string>> = {
  'this-month': 'thisMonth',
  'last-month': 'lastMonth',
  'this-quarter': 'thisQuarter',
  ytd: 'ytd',
  'last-year': 'lastYear',
  custom: 'custom',
};

export const rangePresetLabel = (preset: RangePreset): string => accountingText(`range.${RANGE_PRESET_KEYS[preset]}`);

const span = (first: { start: string }, last: { end: string }): ReportRange => ({ from: first.start, to: last.end });

/** The preset's days around `now`; a custom range has none of its own. */
export function reportRange(preset: RangePreset, now: Date = new Date()): ReportRange | undefined {
  const year = now.getFullYear();
  const month = now.getMonth() + 1;
  switch (preset) {
    case 'this-month':
      return span(monthRange(year, month), monthRange(year, month));
    case 'last-month':
      return span(monthRange(year, month, -1), monthRange(year, month, -1));
    case 'this-quarter': {
      const quarterStart = month - ((month - 1) % 3);
      return span(monthRange(year, quarterStart), monthRange(year, quarterStart, 2));
    }
    case 'ytd':
      return { from: monthRange(year, 1).start, to: localDateIso(now) };
    case 'last-year':
      return span(monthRange(year - 1, 1), monthRange(year - 1, 12));
    case 'custom':
      return undefined;
  }
}
