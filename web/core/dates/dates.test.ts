// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { businessDateIso } from './businessDateIso';
import { formatDate } from './formatDate';
import { formatDateTime } from './formatDateTime';
import { formatStampET } from './formatStampET';
import { localDateIso } from './localDateIso';
import { normalizeUtcTimestamp } from './normalizeUtcTimestamp';
import { parseDateValue } from './parseDateValue';
import { todayIso } from './todayIso';

const originalZone = process.env.TZ;

// The computer's zone must not change what the business calendar shows.
describe.each(['UTC', 'Asia/Tokyo', 'America/Los_Angeles'])('on a computer in %s', (zone) => {
  beforeAll(() => {
    process.env.TZ = zone;
  });
  afterAll(() => {
    process.env.TZ = originalZone;
  });

  it('runs in that zone', () => {
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe(zone);
  });

  it.each<{ value: unknown; options?: Intl.DateTimeFormatOptions; text: string }>([
    { value: '2025-03-05', text: 'March 5, 2025' },
    { value: ' 2025-03-05 ', text: 'March 5, 2025' },
    { value: '2025-03-05', options: { month: 'short', day: 'numeric', timeZone: 'Asia/Tokyo' }, text: 'Mar 5' },
    { value: '2025-03-05T02:30:00Z', text: 'March 4, 2025' },
    { value: '2025-03-05T02:30:00Z', options: { month: 'long', timeZone: 'UTC' }, text: 'March' },
    { value: '2025-03-05T02:30:00Z', options: { day: 'numeric', timeZone: 'UTC' }, text: '4' },
    { value: Date.parse('2025-07-04T16:00:00Z'), text: 'July 4, 2025' },
    { value: new Date('2024-12-31T23:30:00-05:00'), text: 'December 31, 2024' },
    { value: '', text: '' },
    { value: null, text: '' },
    { value: 'not a date', text: '' },
    { value: '2025-02-30', text: '' },
    { value: new Date(Number.NaN), text: '' },
  ])('formatDate($value, $options) is "$text"', ({ value, options, text }) => {
    expect(formatDate(value, options)).toBe(text);
  });

  it.each<{ value: unknown; options?: Intl.DateTimeFormatOptions; text: string }>([
    { value: '2025-03-05T17:07:00Z', text: 'Mar 5, 2025, 12:07 PM' },
    { value: '2025-07-05T03:00:00Z', text: 'Jul 4, 2025, 11:00 PM' },
    { value: '2025-07-05T03:00:00Z', options: { hour: 'numeric', timeZone: 'UTC' }, text: '3 AM' },
    { value: '2025-07-05T03:00:00Z', options: { month: 'long' }, text: 'July' },
    { value: undefined, text: '' },
  ])('formatDateTime($value, $options) is "$text"', ({ value, options, text }) => {
    expect(formatDateTime(value, options)).toBe(text);
  });

  it.each<{ value: unknown; text: string }>([
    { value: '2025-07-01T04:05:00Z', text: '2025-07-01 00:05 ET' },
    { value: '2025-03-05', text: '2025-03-04 19:00 ET' },
    { value: '2025-01-15T17:45:30Z', text: '2025-01-15 12:45 ET' },
    { value: '2025-03-09T07:30:00Z', text: '2025-03-09 03:30 ET' },
    { value: new Date('2025-11-02T05:30:00Z'), text: '2025-11-02 01:30 ET' },
    { value: '', text: '' },
    { value: null, text: '' },
    { value: 'garbage', text: '' },
  ])('formatStampET($value) is "$text"', ({ value, text }) => {
    expect(formatStampET(value)).toBe(text);
  });

  it.each<{ moment: string; business: string }>([
    { moment: '2025-01-01T03:00:00Z', business: '2024-12-31' },
    { moment: '2025-01-01T05:00:00Z', business: '2025-01-01' },
    { moment: '2025-07-01T03:59:00Z', business: '2025-06-30' },
    { moment: '2025-07-01T04:00:00Z', business: '2025-07-01' },
  ])('businessDateIso($moment) is $business', ({ moment, business }) => {
    expect(businessDateIso(new Date(moment))).toBe(business);
  });

  it('todayIso is the Eastern-time day of the present moment', () => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2025-01-01T03:00:00Z'));
    expect(todayIso()).toBe('2024-12-31');
    vi.useRealTimers();
  });

  it('localDateIso follows the computer and businessDateIso does not', () => {
    const moment = new Date('2025-01-01T03:00:00Z');
    const local = { UTC: '2025-01-01', 'Asia/Tokyo': '2025-01-01', 'America/Los_Angeles': '2024-12-31' }[zone];
    expect(localDateIso(moment)).toBe(local);
    expect(businessDateIso(moment)).toBe('2024-12-31');
  });

  it('reads a date-only text as local noon of that day', () => {
    const date = parseDateValue('2025-03-05')!;
    expect([date.getFullYear(), date.getMonth(), date.getDate(), date.getHours()]).toEqual([2025, 2, 5, 12]);
    expect(localDateIso(date)).toBe('2025-03-05');
  });
});

describe('parseDateValue', () => {
  const same = new Date('2025-03-05T10:00:00Z');
  it.each<{ title: string; value: unknown; iso: string | null }>([
    { title: 'nothing', value: undefined, iso: null },
    { title: 'an empty text', value: '', iso: null },
    { title: 'an invalid date object', value: new Date('x'), iso: null },
    { title: 'a day that does not exist', value: '2025-02-29', iso: null },
    { title: 'month 13', value: '2025-13-01', iso: null },
    { title: 'a leap day', value: '2024-02-29', iso: '2024-02-29' },
    { title: 'a timestamp', value: '2025-03-05T10:00:00Z', iso: '2025-03-05T10:00:00.000Z' },
    { title: 'milliseconds', value: 0, iso: '1970-01-01T00:00:00.000Z' },
    { title: 'text', value: 'tomorrow', iso: null },
  ])('$title', ({ value, iso }) => {
    const date = parseDateValue(value);
    if (iso === null) expect(date).toBeNull();
    else if (iso.length === 10) expect(localDateIso(date!)).toBe(iso);
    else expect(date!.toISOString()).toBe(iso);
  });

  it('returns a valid date object unchanged', () => {
    expect(parseDateValue(same)).toBe(same);
  });
});

describe('normalizeUtcTimestamp', () => {
  it.each<{ value: unknown; result: unknown }>([
    { value: '2025-03-05 14:20:00', result: '2025-03-05T14:20:00Z' },
    { value: '2025-03-05T14:20', result: '2025-03-05T14:20Z' },
    { value: '  2025-03-05T14:20:00.123456 ', result: '2025-03-05T14:20:00.123456Z' },
    { value: '2025-03-05T14:20:00+02:00', result: '2025-03-05T14:20:00+02:00' },
    { value: '2025-03-05T14:20:00Z', result: '2025-03-05T14:20:00Z' },
    { value: ' 2025-03-05 ', result: ' 2025-03-05 ' },
    { value: '2025-03-05  14:20', result: '2025-03-05  14:20' },
    { value: 1741184400000, result: 1741184400000 },
    { value: null, result: null },
  ])('$value → $result', ({ value, result }) => {
    expect(normalizeUtcTimestamp(value)).toBe(result);
  });
});
