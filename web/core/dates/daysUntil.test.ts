// @vitest-environment node
import { afterAll, describe, expect, it } from 'vitest';
import { daysUntil } from './daysUntil';
import { parseNaiveDate } from './parseNaiveDate';

// A zone with daylight saving, so a day of 23 or 25 hours is in reach; set before the tables build their dates.
const zone = process.env.TZ;
process.env.TZ = 'America/New_York';
afterAll(() => {
  process.env.TZ = zone;
});

describe('daysUntil', () => {
  it.each([
    ['today at 00:01', '2026-03-15', new Date(2026, 2, 15, 0, 1), 0],
    ['today at 23:59', '2026-03-15', new Date(2026, 2, 15, 23, 59), 0],
    ['yesterday at 23:59', '2026-03-14', new Date(2026, 2, 15, 23, 59), -1],
    ['tomorrow at 00:01', '2026-03-16', new Date(2026, 2, 15, 0, 1), 1],
    ['a week across the spring change', '2026-03-12', new Date(2026, 2, 5, 0, 1), 7],
    ['the day after the spring change', '2026-03-09', new Date(2026, 2, 8, 23, 59), 1],
    ['the day after the autumn change', '2026-11-02', new Date(2026, 10, 1, 0, 1), 1],
    ['back across the autumn change', '2026-10-25', new Date(2026, 10, 8, 12, 0), -14],
    ['a full timestamp counts by its local day', '2026-03-16T03:30:00Z', new Date(2026, 2, 15, 12, 0), 0],
  ])('%s', (_title, text, now, days) => {
    expect(daysUntil(text, now)).toBe(days);
  });
});

describe('parseNaiveDate', () => {
  it.each([
    ['a bare day', '2026-03-08', new Date(2026, 2, 8)],
    ['only the first ten characters of a day', '2026-03-08 garbage', new Date(2026, 2, 8)],
    ['a timestamp: the local day of the instant', '2026-03-09T02:00:00Z', new Date(2026, 2, 8)],
  ])('%s', (_title, text, date) => {
    expect(parseNaiveDate(text).getTime()).toBe(date.getTime());
  });
});
