import { createElement } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { expect, it } from 'vitest';
import { CrmSectionSwitch } from '../app/CrmSectionSwitch';
import type { CrmActivity, CrmCompany, CrmContact, CrmDeal } from '../model/crmRecords';
import { ACTIVITY_TYPES, DEAL_STAGES, LEAD_SOURCES, LIFECYCLE_STAGES } from '../model/crmVocabulary';
import type { CrmData } from './CrmData';
import { CrmProvider } from './CrmProvider';
import { CRM_STORAGE_KEYS } from './crmStorage';
import { useCrm } from './useCrm';

// Prints figures for the CRM over 1,000 companies, 3,000 contacts, 3,000 deals and 5,000 activities in
// storage; asserts only that it works.
const DAY = 86_400_000;
const stamp = (days: number) => new Date(Date.now() + days * DAY).toISOString();
const pick = <T>(list: readonly T[], index: number) => list[index % list.length];

function largeLists() {
  const companies: CrmCompany[] = Array.from({ length: 1000 }, (_, i) => ({
    id: `CO-B${i}`,
    name: `Benchmark Company ${i}`,
    industry: `Industry ${i % 40}`,
    city: `City ${i % 60}`,
    website: `company${i}.example`,
    employees: 10 + (i % 500),
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
  }));
  const contacts: CrmContact[] = Array.from({ length: 3000 }, (_, i) => ({
    id: `CT-B${i}`,
    name: `Contact Person ${i}`,
    title: 'Purchasing Manager',
    companyId: `CO-B${i % 1000}`,
    email: `person${i}@company${i % 1000}.example`,
    phone: `(614) 555-${String(i % 10000).padStart(4, '0')}`,
    stage: pick(LIFECYCLE_STAGES, i),
    source: pick(LEAD_SOURCES, i),
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    lastContacted: stamp(-(i % 30)),
    createdAt: stamp(-(i % 400)),
  }));
  const deals: CrmDeal[] = Array.from({ length: 3000 }, (_, i) => ({
    id: `DL-B${i}`,
    title: `Benchmark deal number ${i}`,
    companyId: `CO-B${i % 1000}`,
    contactId: `CT-B${i}`,
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    value: 1000 + ((i * 37) % 90000),
    stage: pick(DEAL_STAGES, i),
    expectedClose: stamp((i % 90) - 30),
    createdAt: stamp(-(i % 120)),
    notes: 'Waiting on the buyer to confirm the quantities for the next quarter.',
  }));
  const activities: CrmActivity[] = Array.from({ length: 5000 }, (_, i) => ({
    id: `AC-B${i}`,
    type: pick(ACTIVITY_TYPES, i),
    subject: `Follow up on the quote ${i}`,
    contactId: `CT-B${i % 3000}`,
    dealId: `DL-B${i % 3000}`,
    ownerId: pick(['sm', 'ea', 'eb', 'sd'], i),
    due: stamp((i % 20) - 10),
    done: i % 3 === 0,
    notes: '',
  }));
  return { companies, contacts, deals, activities };
}

const storedChars = () => Object.keys(localStorage).reduce((sum, key) => sum + key.length + (localStorage.getItem(key)?.length ?? 0), 0);

/** Characters still free under the storage's quota, found by filling it in halving steps; the filler is removed. */
function freeChars(): number {
  let free = 0;
  for (let size = 8 * 1024 * 1024; size >= 1024; size = Math.floor(size / 2)) {
    try {
      localStorage.setItem(`bench_fill_${size}`, 'x'.repeat(size));
      free += size;
    } catch {
      // this step no longer fits
    }
  }
  for (const key of Object.keys(localStorage)) if (key.startsWith('bench_fill_')) localStorage.removeItem(key);
  return free;
}

function time(run: () => void): number {
  const start = performance.now();
  run();
  return Math.round((performance.now() - start) * 10) / 10;
}

function median(samples: number[]): number {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

it('CRM data layer and shell over large stored lists', () => {
  localStorage.clear();
  const lists = largeLists();
  for (const [list, key] of Object.entries(CRM_STORAGE_KEYS)) localStorage.setItem(key, JSON.stringify(lists[list as keyof typeof lists]));
  const chars = storedChars();
  const free = freeChars();

  let crm: CrmData | null = null;
  const Probe = () => {
    crm = useCrm();
    return null;
  };
  const measure = (withShell: boolean) => {
    const host = document.body.appendChild(document.createElement('div'));
    const root = createRoot(host);
    // flushSync commits and runs the effects that write the lists before it returns.
    const load = time(() =>
      flushSync(() => root.render(createElement(CrmProvider, null, createElement(Probe), withShell ? createElement(CrmSectionSwitch) : null))),
    );
    const updates: number[] = [];
    const toggles: number[] = [];
    for (let round = 0; round < 5; round += 1) {
      updates.push(time(() => flushSync(() => crm!.updateDeal('DL-B1500', { stage: round % 2 ? 'Won' : 'Negotiation' }))));
      toggles.push(time(() => flushSync(() => crm!.toggleActivity('AC-B2500'))));
    }
    expect(JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS.deals)!)).toHaveLength(3013);
    root.unmount();
    host.remove();
    return { load, update: median(updates), toggle: median(toggles) };
  };

  const provider = measure(false);
  const shell = measure(true);
  console.log(
    [
      'CRM benchmark (1,000 companies, 3,000 contacts, 3,000 deals, 5,000 activities)',
      `  stored: ${(chars / 1e6).toFixed(2)} M characters (${((chars * 2) / 2 ** 20).toFixed(1)} MiB as UTF-16); room left under the quota: ${(free / 1e6).toFixed(2)} M characters`,
      `  provider alone: first load ${provider.load} ms, updateDeal ${provider.update} ms, toggleActivity ${provider.toggle} ms (each with its whole-list write)`,
      `  with the shell: first load ${shell.load} ms, updateDeal ${shell.update} ms, toggleActivity ${shell.toggle} ms (badges, target and notifications recomputed)`,
    ].join('\n'),
  );
  localStorage.clear();
});
