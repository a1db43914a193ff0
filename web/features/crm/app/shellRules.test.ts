// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { CrmActivity, CrmDeal } from '../model/crmRecords';
import { DEMO_OWNERS } from '../model/demoOwners';
import { demoRecords } from '../model/demoRecords';
import { crmNotifications } from './crmNotifications';
import { monthlyTarget } from './monthlyTarget';
import { navBadges } from './navBadges';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const at = (year: number, month: number, day: number, hour = 9) => new Date(year, month - 1, day, hour);
const manager = DEMO_OWNERS[0];

describe('monthly target card', () => {
  it.each<[string, Date, number, number]>([
    ['the 1st, the won deal nine days back lies in last month', at(2026, 3, 1), 0, 0],
    ['the 9th, still last month', at(2026, 3, 9, 23), 0, 0],
    ['the 10th, this month', at(2026, 3, 10, 0), 26300, 44],
    ['the 31st', at(2026, 3, 31), 26300, 44],
  ])('on %s: won %i, %i %%', (_, now, won, percent) => {
    const { deals } = demoRecords(now);
    expect(monthlyTarget(manager, deals, now)).toEqual({ won, target: 60000, percent });
  });

  it('counts only the owner’s won deals of this month and year, capped at 100 %', () => {
    const now = at(2026, 3, 15);
    const won = (value: number, close: Date, ownerId = 'sm', stage: CrmDeal['stage'] = 'Won') =>
      ({ ...demoRecords(now).deals[0], value, stage, ownerId, expectedClose: close.toISOString() }) as CrmDeal;
    const deals = [
      won(50000, at(2026, 3, 2)),
      won(30000, at(2026, 3, 28)),
      won(99000, at(2025, 3, 15)),
      won(99000, at(2026, 3, 15), 'ea'),
      won(99000, at(2026, 3, 15), 'sm', 'Negotiation'),
    ];
    expect(monthlyTarget(manager, deals, now)).toEqual({ won: 80000, target: 60000, percent: 100 });
  });
});

describe('notifications', () => {
  const now = at(2026, 3, 10, 11);
  const deal = (id: string, closeInDays: number, stage: CrmDeal['stage'] = 'Proposal'): CrmDeal => ({
    ...demoRecords(now).deals[0],
    id,
    title: `Deal ${id}`,
    value: 1200,
    stage,
    expectedClose: at(2026, 3, 10 + closeInDays).toISOString(),
  });
  const overdue: CrmActivity = { ...demoRecords(now).activities[2], due: at(2026, 3, 9, 23).toISOString() };

  it('lists the demo data’s two overdue activities, then the deal closing in six days', () => {
    const { activities, deals } = demoRecords(now);
    expect(crmNotifications(activities, deals, now).map(({ title, meta }) => [title, meta])).toEqual([
      ['Overdue: Send revised proposal', 'Yesterday'],
      ['Overdue: Intro to dealer program', '2 days ago'],
      ['Annual tire supply contract closes in 6 days', '$48,500'],
    ]);
  });

  it('gives two for an overdue activity and a deal closing today, leading to Activities and to the deal', () => {
    const list = crmNotifications([overdue], [deal('DL-1', 0)], now);
    expect(list.map(({ id, title, target }) => ({ id, title, target }))).toEqual([
      { id: overdue.id, title: `Overdue: ${overdue.subject}`, target: { kind: 'activities' } },
      { id: 'DL-1', title: 'Deal DL-1 closes today', target: { kind: 'deal', dealId: 'DL-1' } },
    ]);
  });

  it.each<[string, CrmDeal, string | null]>([
    ['tomorrow', deal('D', 1), 'Deal D closes tomorrow'],
    ['in 7 days', deal('D', 7), 'Deal D closes in 7 days'],
    ['in 8 days', deal('D', 8), null],
    ['yesterday, still open', deal('D', -1), null],
    ['today, but won', deal('D', 0, 'Won'), null],
    ['today, but lost', deal('D', 0, 'Lost'), null],
  ])('a deal closing %s: %s', (_, closing, title) => {
    expect(crmNotifications([], [closing], now).map((entry) => entry.title)).toEqual(title ? [title] : []);
  });

  it('leaves out activities due earlier today or done', () => {
    const earlier = { ...overdue, due: at(2026, 3, 10, 7).toISOString() };
    expect(crmNotifications([earlier, { ...overdue, done: true }], [], now)).toEqual([]);
  });
});

describe('sidebar badges', () => {
  it('counts nine open deals and six activities overdue or due today on the demo data, of every owner', () => {
    const now = at(2026, 3, 10, 11);
    const { deals, activities } = demoRecords(now);
    expect(navBadges(deals, activities, now)).toEqual({ pipeline: 9, activities: 6 });
    expect(navBadges(deals.filter((entry) => entry.stage === 'Won'), [], now)).toEqual({ pipeline: 0, activities: 0 });
  });
});
