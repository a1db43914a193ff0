import { createElement } from 'react';
import { flushSync } from 'react-dom';
import { createRoot } from 'react-dom/client';
import { expect, it } from 'vitest';
import type { CrmData } from '../data/CrmData';
import { CrmProvider } from '../data/CrmProvider';
import { useCrm } from '../data/useCrm';
import { largeLists, median, storeLists, time } from '../testing/largeCrmLists';
import { CrmSectionSwitch } from './CrmSectionSwitch';
import '../../../styles/crm/crm.css';

// Prints figures for the CRM's sections over the large lists (3,000 deals among them); asserts only that they work.
const sectionButton = (name: string) =>
  [...document.querySelectorAll<HTMLButtonElement>('.crm-nav-item')].find((button) => button.textContent?.startsWith(name))!;

function typeInto(input: HTMLInputElement, text: string) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
  setter.call(input, text);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

it('CRM sections over large stored lists', () => {
  localStorage.clear();
  storeLists(largeLists());
  let crm: CrmData | null = null;
  const Probe = () => {
    crm = useCrm();
    return null;
  };
  const host = document.body.appendChild(document.createElement('div'));
  const root = createRoot(host);
  const overview = time(() => flushSync(() => root.render(createElement(CrmProvider, null, createElement(Probe), createElement(CrmSectionSwitch)))));

  // Each event runs inside flushSync, so its time covers the whole update it causes.
  const board = time(() => flushSync(() => sectionButton('Pipeline').click()));
  expect(document.querySelectorAll('.crm-board-column')).toHaveLength(5);
  const drops: number[] = [];
  for (let round = 0; round < 5; round += 1) {
    const negotiation = crm!.deals.find((deal) => deal.stage === 'Negotiation')!;
    // What a drop on "Won" does: the stage alone through updateDeal, then every column, sum and badge again.
    drops.push(time(() => flushSync(() => crm!.updateDeal(negotiation.id, { stage: 'Won' }))));
  }
  const backToOverview = time(() => flushSync(() => sectionButton('Overview').click()));
  flushSync(() => sectionButton('Contacts').click());
  const search = document.querySelector<HTMLInputElement>('input[placeholder="Search name, email, company"]')!;
  const keystrokes: number[] = [];
  for (const text of ['p', 'pe', 'per', 'pers', 'perso']) keystrokes.push(time(() => flushSync(() => typeInto(search, text))));
  expect(document.querySelector('.crm-count-pill')?.textContent).toBe('3000 contacts');

  console.log(
    [
      'CRM sections benchmark (1,000 companies, 3,000 contacts, 3,000 deals, 5,000 activities)',
      `  overview, first render with the provider's load: ${overview} ms; rendered again from another section: ${backToOverview} ms`,
      `  pipeline board, first render: ${board} ms`,
      `  a drop from Negotiation onto Won until every column, sum and badge follows: ${median(drops)} ms (median of 5)`,
      `  a keystroke in the contacts search until the table follows: ${median(keystrokes)} ms (median of 5)`,
    ].join('\n'),
  );
  root.unmount();
  localStorage.clear();
});
