import { USD_FORMAT } from '../kit/commerceFormat';

export const usd = (value: number): string => USD_FORMAT.format(value);

/** A stored YYYY-MM-DD read at local noon, in en-US style. */
export function demoDate(day: string, options: Intl.DateTimeFormatOptions = { month: 'short', day: 'numeric', year: 'numeric' }): string {
  return new Intl.DateTimeFormat('en-US', options).format(new Date(`${day}T12:00:00`));
}
