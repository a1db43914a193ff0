import { todayIso } from '../../../../core/dates/todayIso';

export type ReportPreset = 'month' | 'quarter' | 'year';

export interface DateRange {
  start: string;
  end: string;
}

const QUARTER_FIRST_MONTHS = ['01', '01', '01', '04', '04', '04', '07', '07', '07', '10', '10', '10'];

/** From the first day of the month, quarter or year of today (New York) to today. */
export function reportPresetRange(preset: ReportPreset, today: string = todayIso()): DateRange {
  const year = today.slice(0, 4);
  const month = today.slice(5, 7);
  const startMonth = preset === 'month' ? month : preset === 'quarter' ? QUARTER_FIRST_MONTHS[Number(month) - 1] : '01';
  return { start: `${year}-${startMonth}-01`, end: today };
}
