import { createElement } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { expect, it } from 'vitest';
import { CrmSectionSwitch } from '../app/CrmSectionSwitch';
import { largeLists, median, storeLists, time } from '../testing/largeCrmLists';
import type { CrmData } from './CrmData';
import { CrmProvider } from './CrmProvider';
import { CRM_STORAGE_KEYS } from './crmStorage';
import { useCrm } from './useCrm';

// Prints figures for the CRM over 1,000 companies, 3,000 contacts, 3,000 deals and 5,000 activities in
// storage; asserts only that it works.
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


it('CRM data layer and shell over large stored lists', () => {
  localStorage.clear();
  storeLists(largeLists());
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
      `  with the shell on its overview: first load ${shell.load} ms, updateDeal ${shell.update} ms, toggleActivity ${shell.toggle} ms (badges, target, notifications and the overview recomputed)`,
    ].join('\n'),
  );
  localStorage.clear();
});
