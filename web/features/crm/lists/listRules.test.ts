// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { CrmActivity, CrmCompany, CrmDeal } from '../model/crmRecords';
import { demoRecords } from '../model/demoRecords';
import {
  activityBaseSet,
  contactBaseSet,
  contactCountText,
  emptyActivitiesTitle,
  industries,
  longSilent,
  shownActivities,
  shownCompanies,
  shownContacts,
} from './listRules';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const NOW = new Date(2026, 2, 10, 17, 0);
const demo = demoRecords(NOW);
const company = (id: string) => demo.companies.find((entry) => entry.id === id);
const contact = (id: string | undefined) => demo.contacts.find((entry) => entry.id === id);
const ids = (list: readonly { id: string }[]) => list.map((entry) => entry.id);

describe('contacts', () => {
  it.each<[string, string, string, number]>([
    ['nothing', '', 'all', 12],
    ['a company name', 'northgate', 'all', 2],
    ['an e-mail domain', '@harborpine', 'all', 2],
    ['a job title in capitals', 'MANAGER', 'all', 4],
    ['an owner', '', 'sd', 2],
  ])('the base set for %s holds %i', (_, search, ownerId, count) => {
    expect(contactBaseSet(demo.contacts, company, { search, ownerId })).toHaveLength(count);
  });

  it.each([
    ['Recently contacted', 'All', ['CT-2001', 'CT-2006', 'CT-2003', 'CT-2009']],
    ['Newest first', 'All', ['CT-2010', 'CT-2007', 'CT-2011', 'CT-2009']],
    ['Alphabetical', 'All', ['CT-2011', 'CT-2003', 'CT-2005', 'CT-2008']],
    ['Recently contacted', 'Lead', ['CT-2010', 'CT-2007', 'CT-2011']],
  ] as const)('sorted by %s on the %s tab', (sort, tab, first) => {
    expect(ids(shownContacts(demo.contacts, tab, sort)).slice(0, first.length)).toEqual(first);
  });
});

describe('a contact gone quiet', () => {
  it.each<[number, number, boolean]>([
    [10, 9, false],
    [11, 9, true],
    [10, 0, false],
    [11, 23, true],
  ])('last contacted %i days ago at %i h: %s', (days, hour, silent) => {
    expect(longSilent({ lastContacted: new Date(2026, 2, 10 - days, hour).toISOString() }, NOW)).toBe(silent);
  });
});

describe('companies', () => {
  const extra: CrmCompany[] = [
    { ...demo.companies[0], id: 'CO-LOW', name: 'apex tools', industry: 'hardware retail' },
    { ...demo.companies[0], id: 'CO-LOST', name: 'Zed Lost', industry: 'Aerospace' },
  ];
  const lostOnly: CrmDeal = { ...demo.deals[0], id: 'DL-L', companyId: 'CO-LOST', stage: 'Lost', value: 99000 };

  it('lists industries by code point, case apart', () => {
    expect(industries([...demo.companies, ...extra])).toEqual([
      'Aerospace',
      'Auto service',
      'Car dealership',
      'Construction',
      'Fleet services',
      'Hardware retail',
      'Logistics',
      'Manufacturing',
      'Retail chain',
      'hardware retail',
    ]);
  });

  it.each([
    ['Highest open value', ['CO-1004', 'CO-1003', 'CO-1001', 'CO-1007', 'CO-1005', 'CO-1008', 'CO-1002', 'CO-1006', 'CO-LOW', 'CO-LOST']],
    ['Highest won value', ['CO-1001', 'CO-1006', 'CO-1002', 'CO-1003', 'CO-1004', 'CO-1005', 'CO-1007', 'CO-1008', 'CO-LOW', 'CO-LOST']],
    ['Alphabetical', ['CO-LOW', 'CO-1001', 'CO-1004', 'CO-1007', 'CO-1002', 'CO-1003', 'CO-1008', 'CO-1006', 'CO-1005', 'CO-LOST']],
  ] as const)('sorted by %s, equal keys in list order', (sort, order) => {
    const rows = shownCompanies([...demo.companies, ...extra], demo.contacts, [...demo.deals, lostOnly], { search: '', industry: 'All industries', sort });
    expect(rows.map((row) => row.company.id)).toEqual(order);
  });

  it('counts contacts, open and won value; a lost deal counts in neither', () => {
    const rows = shownCompanies([...demo.companies, ...extra], demo.contacts, [...demo.deals, lostOnly], { search: 'lost', industry: 'Aerospace', sort: 'Alphabetical' });
    expect(rows.map(({ contacts, openValue, wonValue }) => [contacts, openValue, wonValue])).toEqual([[0, 0, 0]]);
    const brightline = shownCompanies(demo.companies, demo.contacts, demo.deals, { search: 'columbus hardware', industry: 'All industries', sort: 'Alphabetical' });
    expect(brightline.map(({ contacts, openValue, wonValue }) => [contacts, openValue, wonValue])).toEqual([[2, 48500, 26300]]);
  });

  it.each([
    [0, '0 contacts'],
    [1, '1 contact'],
    [2, '2 contacts'],
  ])('%i reads %s', (count, text) => {
    expect(contactCountText(count)).toBe(text);
  });
});

describe('activities', () => {
  const earlier: CrmActivity = { ...demo.activities[0], id: 'AC-EARLY', due: new Date(2026, 2, 10, 7).toISOString() };

  it.each([
    ['Today', ['AC-EARLY', 'AC-4001', 'AC-4005', 'AC-4002', 'AC-4009']],
    ['Overdue', ['AC-4007', 'AC-4003']],
    ['Upcoming', ['AC-4004', 'AC-4006', 'AC-4012', 'AC-4011']],
    ['Completed', ['AC-4008', 'AC-4010']],
  ] as const)('the %s tab in its order', (tab, order) => {
    expect(ids(shownActivities([...demo.activities, earlier], tab, NOW))).toEqual(order);
  });

  it('restricts by a contact’s name, a type and an owner', () => {
    expect(ids(activityBaseSet(demo.activities, contact, { search: 'tomas', type: 'All types', ownerId: 'all' }))).toEqual(['AC-4005']);
    expect(ids(activityBaseSet(demo.activities, contact, { search: '', type: 'Meeting', ownerId: 'sm' }))).toEqual(['AC-4002', 'AC-4010']);
  });

  it.each([
    ['Overdue', 'Nothing overdue'],
    ['Today', 'No today activities'],
    ['Completed', 'No completed activities'],
  ] as const)('an empty %s tab reads %s', (tab, title) => {
    expect(emptyActivitiesTitle(tab)).toBe(title);
  });
});
