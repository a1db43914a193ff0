import { act, render, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { unreadableStoredLists } from '../../../core/testing/unreadableStoredLists';
import { crmRecordId } from '../model/crmRecordId';
import type { CrmDeal, CrmRecord } from '../model/crmRecords';
import { demoRecords } from '../model/demoRecords';
import { holdNewYorkClock } from '../testing/newYorkClock';
import { CrmProvider } from './CrmProvider';
import { CRM_STORAGE_KEYS } from './crmStorage';
import { mergeIncomingList, mergeStoredList, parseStoredList } from './mergeStoredList';
import { STORED_DEAL } from './storedRecordSchemas';
import type { CrmData } from './CrmData';
import { useCrm } from './useCrm';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

holdNewYorkClock(() => new Date(2026, 2, 10, 11, 0));

const wrapper = ({ children }: { children: ReactNode }) => <CrmProvider>{children}</CrmProvider>;
const openCrm = () => renderHook(() => useCrm(), { wrapper });
const storedIds = (key: string) => (JSON.parse(localStorage.getItem(key) ?? 'null') as { id: string }[]).map((record) => record.id);
const DEMO_DEAL_IDS = demoRecords().deals.map((deal) => deal.id);

const newDeal = (id: string): CrmDeal => ({
  id,
  title: 'Spring fleet order',
  companyId: 'CO-1005',
  contactId: '',
  ownerId: 'sm',
  value: 5000,
  stage: 'New',
  expectedClose: '2026-04-09T16:00:00.000Z',
  createdAt: '2026-03-10T15:00:00.000Z',
  notes: '',
});

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('loading a stored list over the seeds', () => {
  const changed = { ...demoRecords().deals[5], stage: 'Lost' as const };

  it.each<[string, string | null, string[]]>([
    ['nothing stored', null, DEMO_DEAL_IDS],
    ['an object', '{}', DEMO_DEAL_IDS],
    ['broken JSON', '[{"id": "DL-3001"', DEMO_DEAL_IDS],
    ['a new deal before a changed seed', JSON.stringify([newDeal('DL-X1'), changed]), [...DEMO_DEAL_IDS, 'DL-X1']],
  ])('%s gives the demo deals in table order, then the new ones', (_, stored, ids) => {
    expect(mergeStoredList(demoRecords().deals, parseStoredList(stored, STORED_DEAL)).map((deal) => deal.id)).toEqual(ids);
  });

  it('keeps a changed DL-3006 in its place with the stored content', () => {
    const merged = mergeStoredList(demoRecords().deals, [newDeal('DL-X1'), changed]);
    expect(merged[5]).toEqual(changed);
    expect(merged.at(-1)?.id).toBe('DL-X1');
    expect(merged[merged.length - 2].id).toBe('DL-3013');
  });
});

describe('stored records the views cannot show', () => {
  const DEMO = demoRecords();
  const lists = [
    {
      key: CRM_STORAGE_KEYS.companies,
      demo: (): CrmRecord[] => demoRecords().companies,
      good: { id: 'CO-X1', name: 'Pine Ridge Supply', industry: 'Retail', city: 'Austin', website: 'pineridge.example', employees: 4, ownerId: 'sm' },
      wrongTypes: { employees: '12', city: null },
      name: 'name',
      pick: (crm: CrmData) => crm.companies,
    },
    {
      key: CRM_STORAGE_KEYS.contacts,
      demo: (): CrmRecord[] => demoRecords().contacts,
      good: { ...DEMO.contacts[0], id: 'CT-X1', name: 'Jo Reyes' },
      wrongTypes: { stage: 'Prospect', lastContacted: 5 },
      name: 'name',
      pick: (crm: CrmData) => crm.contacts,
    },
    {
      key: CRM_STORAGE_KEYS.deals,
      demo: (): CrmRecord[] => demoRecords().deals,
      good: newDeal('DL-X1'),
      wrongTypes: { value: null, expectedClose: 'next week' },
      name: 'title',
      pick: (crm: CrmData) => crm.deals,
    },
    {
      key: CRM_STORAGE_KEYS.activities,
      demo: (): CrmRecord[] => demoRecords().activities,
      good: { ...DEMO.activities[7], id: 'AC-X1', subject: 'Call back' },
      wrongTypes: { done: 'no', due: '2026-13-40T99:00:00.000Z' },
      name: 'subject',
      pick: (crm: CrmData) => crm.activities,
    },
  ];
  it.each(lists.flatMap((list) => unreadableStoredLists({ ...list, seed: list.demo()[5]! }).map((entry) => ({ ...entry, key: list.key, list }))))(
    '$key holding $what: the readable records over the demo ones, and the store rewritten with them',
    ({ key, stored, keepsGood, list }) => {
      localStorage.setItem(key, stored);
      let crm: CrmData | null = null;
      const Probe = () => {
        crm = useCrm();
        return null;
      };
      render(
        <CrmProvider>
          <Probe />
        </CrmProvider>,
      );
      const expected = [...list.demo(), ...(keepsGood ? [list.good] : [])];
      expect(list.pick(crm!)).toEqual(expected);
      expect(JSON.parse(localStorage.getItem(key)!)).toEqual(expected);
    },
  );
});

describe('another window writing the same lists', () => {
  const elsewhere = (key: string, list: unknown) => {
    const newValue = JSON.stringify(list);
    localStorage.setItem(key, newValue);
    window.dispatchEvent(new StorageEvent('storage', { key, newValue, storageArea: localStorage }));
  };

  it('reads its records in before the next write here, and keeps what was added here', () => {
    const { result } = openCrm();
    act(() => result.current.addDeal(newDeal('DL-HERE')));
    const theirs = [newDeal('DL-THERE'), ...demoRecords().deals.map((deal) => (deal.id === 'DL-3001' ? { ...deal, stage: 'Won' as const } : deal))];
    act(() => elsewhere(CRM_STORAGE_KEYS.deals, theirs));
    expect(result.current.deals.slice(0, 2).map((deal) => deal.id)).toEqual(['DL-THERE', 'DL-HERE']);
    expect(result.current.deal('DL-3001')?.stage).toBe('Won');
    act(() => result.current.updateDeal('DL-3002', { stage: 'Lost' }));
    const stored = JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.deals)!) as CrmDeal[];
    expect(stored.map((deal) => deal.id)).toEqual(expect.arrayContaining(['DL-THERE', 'DL-HERE']));
    expect(stored.find((deal) => deal.id === 'DL-3001')?.stage).toBe('Won');
    expect(stored.find((deal) => deal.id === 'DL-3002')?.stage).toBe('Lost');
  });

  it.each<[string, string | null]>([
    ['another key', CRM_STORAGE_KEYS.contacts],
    ['a cleared storage', null],
  ])('leaves the list alone for %s', (_, key) => {
    const { result } = openCrm();
    const before = result.current.deals;
    act(() => {
      window.dispatchEvent(new StorageEvent('storage', { key, newValue: key ? '[]' : null, storageArea: localStorage }));
    });
    expect(result.current.deals).toBe(before);
  });

  it('comes back with the same list when nothing new arrived, so the windows stop answering each other', () => {
    const deals = demoRecords().deals;
    expect(mergeIncomingList(deals, [...deals].reverse().map((deal) => ({ ...deal })))).toBe(deals);
  });
});

describe('CrmProvider', () => {
  it('writes the demo records on the first open, an activity without a deal without the field', () => {
    openCrm();
    expect(Object.values(CRM_STORAGE_KEYS).map((key) => storedIds(key).length)).toEqual([8, 12, 13, 12]);
    const stored = JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.activities)!) as Record<string, unknown>[];
    expect(stored.find((activity) => activity.id === 'AC-4008')).not.toHaveProperty('dealId');
  });

  it('answers lookups of unknown, empty and absent ids', () => {
    const { result } = openCrm();
    expect(result.current.owner('zz').id).toBe('sm');
    expect(result.current.owner(undefined).id).toBe('sm');
    expect(result.current.owner('eb').role).toBe('Account Executive');
    expect(result.current.company('CO-9999')).toBeUndefined();
    expect(result.current.contact('')).toBeUndefined();
    expect(result.current.deal(undefined)).toBeUndefined();
    expect(result.current.deal('DL-3004')?.value).toBe(92000);
  });

  it('puts an added deal first, and after a reload after the demo deals', () => {
    const first = openCrm();
    act(() => first.result.current.addDeal(newDeal('DL-X2')));
    expect(first.result.current.deals[0].id).toBe('DL-X2');
    first.unmount();
    expect(openCrm().result.current.deals.map((deal) => deal.id)).toEqual([...DEMO_DEAL_IDS, 'DL-X2']);
  });

  it('changes one deal by its id, and nothing for an unknown id', () => {
    const { result } = openCrm();
    const before = result.current.deals;
    act(() => result.current.updateDeal('DL-0000', { stage: 'Won' }));
    expect(result.current.deals).toBe(before);
    act(() => result.current.updateDeal('DL-3001', { stage: 'Won' }));
    expect(result.current.deal('DL-3001')).toEqual({ ...before[0], stage: 'Won' });
    expect(result.current.deals.slice(1)).toEqual(before.slice(1));
    expect(JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.deals)!)[0].stage).toBe('Won');
  });

  it('flips an activity and flips it back', () => {
    const { result } = openCrm();
    act(() => result.current.toggleActivity('AC-4001'));
    expect(result.current.activities[0].done).toBe(true);
    act(() => result.current.toggleActivity('AC-4001'));
    expect(result.current.activities[0].done).toBe(false);
  });

  it('goes on in memory when the storage refuses to write, and says so', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const { result } = openCrm();
    expect(result.current.storageRefused).toBe(true);
    act(() => result.current.toggleActivity('AC-4002'));
    expect(result.current.activities[1].done).toBe(true);
    expect(localStorage.getItem(CRM_STORAGE_KEYS.activities)).toBeNull();
  });

  it('refuses to be used outside the provider', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const Orphan = () => <p>{useCrm().deals.length}</p>;
    expect(() => render(<Orphan />)).toThrow('useCrm must be used inside CrmProvider');
  });
});

describe('crmRecordId', () => {
  it.each<[number, string]>([
    [35, 'DL-Z'],
    [36 ** 7, 'DL-10000000'],
    [36 ** 8 - 1, 'DL-ZZZZZZZZ'],
  ])('at %i ms is %s', (now, id) => {
    expect(crmRecordId('DL', now)).toBe(id);
  });

  it('uses the present time: eight base-36 capitals for present-day times', () => {
    expect(crmRecordId('AC')).toMatch(/^AC-[0-9A-Z]{8}$/);
    expect(crmRecordId('CO')).toBe(`CO-${Date.now().toString(36).toUpperCase()}`);
  });

  it('gives records of a kind made in one millisecond, or with the clock set back, ids of their own', () => {
    const now = Date.now();
    const ids = [crmRecordId('CT', now), crmRecordId('CT', now), crmRecordId('CT', now - 5000), crmRecordId('CO', now + 1)];
    expect(ids).toEqual([now, now + 1, now + 2, now + 1].map((time, index) => `${index === 3 ? 'CO' : 'CT'}-${time.toString(36).toUpperCase()}`));
  });
});
