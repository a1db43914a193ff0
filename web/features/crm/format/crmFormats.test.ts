// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { holdNewYorkClock } from '../testing/newYorkClock';
import { activityState } from './activityState';
import { dateInputFromToday, dayDiff, dayText, dueFromInputs, toDateInput } from './crmDates';
import { crmInitials } from './crmInitials';
import { crmMoney, crmMoneyCompact } from './crmMoney';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const local = (year: number, month: number, day: number, hour = 0, minute = 0) => new Date(year, month - 1, day, hour, minute);
const NOW = () => local(2026, 3, 10, 17, 0);
holdNewYorkClock(NOW);

describe('money', () => {
  it.each<[number, string, string]>([
    [0, '$0', '$0'],
    [48500, '$48,500', '$48.5K'],
    [92000, '$92,000', '$92K'],
    [1250000, '$1,250,000', '$1.3M'],
  ])('%i reads %s, compact %s', (amount, money, compact) => {
    expect(crmMoney(amount)).toBe(money);
    expect(crmMoneyCompact(amount)).toBe(compact);
  });
});

describe('relative days', () => {
  it.each<[string, Date, string]>([
    ['yesterday 23:59', local(2026, 3, 9, 23, 59), 'Yesterday'],
    ['tomorrow 00:01', local(2026, 3, 11, 0, 1), 'Tomorrow'],
    ['earlier today', local(2026, 3, 10, 0, 0), 'Today'],
    ['12 days back', local(2026, 2, 26, 9), '12 days ago'],
    ['2 days ahead', local(2026, 3, 12, 9), 'In 2 days'],
  ])('%s is %s at any hour of today', (_, when, text) => {
    for (const hour of [0, 9, 23]) expect(dayText(when.toISOString(), local(2026, 3, 10, hour, 30))).toBe(text);
    expect(dayText(when.toISOString())).toBe(text);
  });

  it('counts calendar days across the spring and autumn clock changes', () => {
    // 8 March 2026 and 1 November 2026 are 23- and 25-hour days in New York.
    expect(dayDiff(local(2026, 3, 9, 0, 30).toISOString(), local(2026, 3, 7, 23, 30))).toBe(2);
    expect(dayDiff(local(2026, 3, 7, 9).toISOString(), local(2026, 3, 9, 8))).toBe(-2);
    expect(dayDiff(local(2026, 11, 2, 0, 10).toISOString(), local(2026, 10, 31, 23, 50))).toBe(2);
  });
});

describe('date inputs', () => {
  it('reads a day without a time as that day at noon, local time', () => {
    expect(dueFromInputs('2026-03-08')).toBe(local(2026, 3, 8, 12).toISOString());
    expect(dueFromInputs('2026-07-04', '09:05')).toBe('2026-07-04T13:05:00.000Z');
  });

  it('writes local days with padded month and day', () => {
    expect(toDateInput(local(2026, 1, 5, 23, 30).toISOString())).toBe('2026-01-05');
    expect(dateInputFromToday(30)).toBe('2026-04-09');
    expect(dateInputFromToday(-70)).toBe('2025-12-30');
  });
});

describe('activityState', () => {
  it.each<[string, { done: boolean; due: Date }, string]>([
    ['due today at 08:00, seen at 17:00', { done: false, due: local(2026, 3, 10, 8) }, 'Today'],
    ['due yesterday', { done: false, due: local(2026, 3, 9, 18) }, 'Overdue'],
    ['due tomorrow', { done: false, due: local(2026, 3, 11, 8) }, 'Upcoming'],
    ['done and long past', { done: true, due: local(2025, 1, 1) }, 'Completed'],
    ['done and ahead', { done: true, due: local(2027, 1, 1) }, 'Completed'],
  ])('%s is %s', (_, { done, due }, state) => {
    expect(activityState({ done, due: due.toISOString() })).toBe(state);
  });
});

describe('crmInitials', () => {
  it.each([
    ['Sofia', 'S'],
    ['sofia marlowe', 'SM'],
    ['Anna Maria Lopez', 'AM'],
    ['Anna  Lopez', 'AL'],
    ['', ''],
  ])('%j gives %j', (name, initials) => {
    expect(crmInitials(name)).toBe(initials);
  });
});
