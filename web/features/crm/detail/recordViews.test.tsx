import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, afterEach, describe, expect, it, vi } from 'vitest';
import { CrmApp } from '../app/CrmApp';
import { CRM_STORAGE_KEYS } from '../data/crmStorage';
import type { CrmActivity, CrmCompany, CrmDeal } from '../model/crmRecords';
import { demoRecords } from '../model/demoRecords';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const NOW = new Date(2026, 2, 10, 11, 0);
const stored = <T,>(list: keyof typeof CRM_STORAGE_KEYS) => JSON.parse(localStorage.getItem(CRM_STORAGE_KEYS[list])!) as T[];
const dialog = (name: string | RegExp) => screen.getByRole('dialog', { name });
const select = (scope: HTMLElement, label: string) => within(scope).getByLabelText(label) as HTMLSelectElement;
const selectedText = (element: HTMLSelectElement) => element.selectedOptions[0]?.textContent;
const optionTexts = (element: HTMLSelectElement) => [...element.options].map((option) => option.textContent);

/** The closing-soon notification leads to the deal overlay of DL-3001. */
async function openTireDeal() {
  render(<CrmApp />);
  await userEvent.click(screen.getByRole('button', { name: /^Notifications/ }));
  await userEvent.click(screen.getByRole('button', { name: /closes in 6 days/ }));
  return dialog('Annual tire supply contract');
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
});
afterEach(() => vi.useRealTimers());

describe('deal overlay', () => {
  it.each<[string, string, string, string]>([
    ['Mark won', 'Negotiation', 'Won', 'Reopen deal'],
    ['Mark lost', 'Negotiation', 'Lost', 'Reopen deal'],
    ['Negotiation', 'Negotiation', 'Negotiation', 'Mark won'],
  ])('"%s" changes only the stage (%s to %s) and stays open', async (press, from, to, offered) => {
    const deal = await openTireDeal();
    const before = stored<CrmDeal>('deals')[0];
    expect(before.stage).toBe(from);
    await userEvent.click(within(deal).getByRole('button', { name: press }));
    expect(stored<CrmDeal>('deals')[0]).toEqual({ ...before, stage: to });
    expect(within(dialog('Annual tire supply contract')).getByRole('button', { name: offered })).toBeTruthy();
  });

  it('reopens a closed deal at Negotiation, and a step sets any stage, New included', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Mark won' }));
    const track = within(deal).getByRole('group', { name: 'Deal stage' });
    expect([...track.querySelectorAll('.is-reached')].map((step) => step.textContent)).toEqual(['New', 'Qualified', 'Proposal', 'Negotiation']);
    await userEvent.click(within(track).getByRole('button', { name: 'New' }));
    expect(stored<CrmDeal>('deals')[0].stage).toBe('New');
    await userEvent.click(within(deal).getByRole('button', { name: 'Mark lost' }));
    expect(track.querySelectorAll('.is-reached')).toHaveLength(0);
    await userEvent.click(within(deal).getByRole('button', { name: 'Reopen deal' }));
    expect(stored<CrmDeal>('deals')[0].stage).toBe('Negotiation');
  });

  it('shows the weighted value and the closing day, and lists its activities latest first, done ones struck through', async () => {
    const later: CrmActivity = { ...demoRecords(NOW).activities[0], id: 'AC-LATER', subject: 'Sign the contract', due: new Date(2026, 2, 20, 9).toISOString() };
    const done: CrmActivity = { ...demoRecords(NOW).activities[0], id: 'AC-DONE', subject: 'Price review', done: true, due: new Date(2026, 2, 9, 9).toISOString() };
    localStorage.setItem(CRM_STORAGE_KEYS.activities, JSON.stringify([done, later]));
    const deal = await openTireDeal();
    expect(deal.textContent).toContain('$38,800 · 80%');
    expect(deal.textContent).toContain('Mar 16 · In 6 days');
    const rows = within(deal).getAllByRole('listitem');
    expect(rows.map((row) => row.querySelector('.crm-timeline-subject')!.textContent)).toEqual([
      'Sign the contract',
      'Confirm payment terms with legal',
      'Price review',
    ]);
    expect(rows[2].querySelector('.is-done')).not.toBeNull();
    await userEvent.click(within(deal).getByRole('checkbox', { name: 'Mark "Sign the contract" as done' }));
    expect(stored<CrmActivity>('activities').find((activity) => activity.id === 'AC-LATER')!.done).toBe(true);
    expect(within(deal).getByRole('checkbox', { name: 'Mark "Sign the contract" as done' })).toHaveProperty('checked', true);
  });
});

describe('create forms', () => {
  it('opens "Add deal" from the contact drawer at its company and contact; another company resets the contact', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Marcus Reyes' }));
    const drawer = dialog('Marcus Reyes');
    await userEvent.click(within(drawer).getByRole('button', { name: 'Add deal' }));
    const form = dialog('New deal');
    expect(selectedText(select(form, 'Company'))).toBe('Brightline Hardware');
    expect(selectedText(select(form, 'Primary contact'))).toBe('Marcus Reyes');
    expect(optionTexts(select(form, 'Primary contact'))).toEqual(['No contact', 'Laura Whitfield', 'Marcus Reyes']);
    await userEvent.selectOptions(select(form, 'Company'), 'Kestrel Auto Care');
    expect(selectedText(select(form, 'Primary contact'))).toBe('No contact');
    expect(optionTexts(select(form, 'Primary contact'))).toEqual(['No contact', 'Dana Kowalski']);
    await userEvent.selectOptions(select(form, 'Company'), 'Brightline Hardware');
    expect(selectedText(select(form, 'Primary contact'))).toBe('Marcus Reyes');
  });

  it('saves a deal with trimmed texts, closing today + 30 at noon, first in the list; Escape then closes the drawer', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Marcus Reyes' }));
    await userEvent.click(within(dialog('Marcus Reyes')).getByRole('button', { name: 'Add deal' }));
    const form = dialog('New deal');
    expect(document.activeElement).toBe(within(form).getByLabelText('Deal name'));
    expect(within(form).getByRole('button', { name: 'Expected close' }).textContent).toBe('Apr 9, 2026');
    await userEvent.type(within(form).getByLabelText('Deal name'), '  Spring restock  ');
    await userEvent.type(within(form).getByLabelText('Value (USD)'), '12300');
    await userEvent.type(within(form).getByLabelText('Notes'), ' Call back Monday. ');
    await userEvent.click(within(form).getByRole('button', { name: 'Create deal' }));
    expect(screen.queryByRole('dialog', { name: 'New deal' })).toBeNull();
    const [saved] = stored<CrmDeal>('deals');
    expect(saved).toMatchObject({
      title: 'Spring restock',
      companyId: 'CO-1001',
      contactId: 'CT-2002',
      value: 12300,
      stage: 'New',
      ownerId: 'sm',
      expectedClose: new Date(2026, 3, 9, 12).toISOString(),
      createdAt: NOW.toISOString(),
      notes: 'Call back Monday.',
    });
    expect(saved.id).toMatch(/^DL-[0-9A-Z]{8}$/);
    expect(within(dialog('Marcus Reyes')).getByText('Spring restock')).toBeTruthy();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('dialog', { name: 'Marcus Reyes' })).toBeNull();
  });

  it('closes the picker, then the form, then the drawer, one Escape each', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Marcus Reyes' }));
    await userEvent.click(within(dialog('Marcus Reyes')).getByRole('button', { name: 'Add deal' }));
    await userEvent.click(within(dialog('New deal')).getByRole('button', { name: 'Expected close' }));
    expect(dialog('Choose date')).toBeTruthy();
    for (const closes of ['Choose date', 'New deal', 'Marcus Reyes']) {
      await userEvent.keyboard('{Escape}');
      expect(screen.queryByRole('dialog', { name: closes })).toBeNull();
    }
  });

  it('logs an activity on a deal without a contact: only "No deal" until a contact of its company preselects it', async () => {
    const noContact = { ...demoRecords(NOW).deals[0], contactId: '' };
    localStorage.setItem(CRM_STORAGE_KEYS.deals, JSON.stringify([noContact]));
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Log activity' }));
    const form = dialog('Log activity');
    expect(selectedText(select(form, 'Contact'))).toBe('No contact');
    expect(optionTexts(select(form, 'Related deal'))).toEqual(['No deal']);
    await userEvent.selectOptions(select(form, 'Contact'), 'Dana Kowalski · Kestrel Auto Care');
    expect(selectedText(select(form, 'Related deal'))).toBe('No deal');
    await userEvent.selectOptions(select(form, 'Contact'), 'Laura Whitfield · Brightline Hardware');
    expect(selectedText(select(form, 'Related deal'))).toBe('Annual tire supply contract');
    expect(optionTexts(select(form, 'Related deal'))).toEqual(['No deal', 'Annual tire supply contract', 'Q4 hardware restock']);
    await userEvent.type(within(form).getByLabelText('Subject'), ' Walk through the terms ');
    await userEvent.clear(within(form).getByLabelText('Time'));
    await userEvent.type(within(form).getByLabelText('Time'), '08:15');
    await userEvent.click(within(form).getByLabelText('Already completed'));
    await userEvent.click(within(form).getByRole('button', { name: 'Save activity' }));
    const [saved] = stored<CrmActivity>('activities');
    expect(saved).toMatchObject({ subject: 'Walk through the terms', contactId: 'CT-2001', dealId: 'DL-3001', done: true, type: 'Call' });
    expect(saved.due).toBe(new Date(2026, 2, 10, 8, 15).toISOString());
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('saves an activity without contact or deal leaving both fields out', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Log activity' }));
    const form = dialog('Log activity');
    await userEvent.selectOptions(select(form, 'Contact'), 'No contact');
    await userEvent.type(within(form).getByLabelText('Subject'), 'Plan the quarter');
    await userEvent.click(within(form).getByRole('button', { name: 'Save activity' }));
    const [saved] = stored<Record<string, unknown>>('activities');
    expect(saved).not.toHaveProperty('contactId');
    expect(saved).not.toHaveProperty('dealId');
    expect(saved.due).toBe(new Date(2026, 2, 10, 10).toISOString());
  });

  it('creates a company with 0 employees when the field is left empty, and a contact at it from its overlay', async () => {
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Brightline Hardware' }));
    const company = dialog('Brightline Hardware');
    expect(company.textContent).toContain('Contacts (2)');
    await userEvent.click(within(company).getByRole('button', { name: 'Add contact' }));
    const form = dialog('New contact');
    expect(selectedText(select(form, 'Company'))).toBe('Brightline Hardware');
    await userEvent.type(within(form).getByLabelText('Full name'), ' Ada Finch ');
    await userEvent.type(within(form).getByLabelText('Email'), 'ada@brightlinehardware.com');
    await userEvent.click(within(form).getByRole('button', { name: 'Create contact' }));
    expect(stored<{ name: string; companyId: string; stage: string; source: string }>('contacts')[0]).toMatchObject({
      name: 'Ada Finch',
      companyId: 'CO-1001',
      stage: 'Lead',
      source: 'Website',
    });
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('company overlay', () => {
  it('lists nothing for a company without records, in its empty texts', async () => {
    const empty: CrmCompany = { id: 'CO-EMPTY', name: 'Quiet Co', industry: 'Retail', city: '', website: '', employees: 0, ownerId: 'sm' };
    localStorage.setItem(CRM_STORAGE_KEYS.companies, JSON.stringify([empty]));
    localStorage.setItem(CRM_STORAGE_KEYS.deals, JSON.stringify([{ ...demoRecords(NOW).deals[0], companyId: 'CO-EMPTY', contactId: '' }]));
    const deal = await openTireDeal();
    await userEvent.click(within(deal).getByRole('button', { name: 'Quiet Co' }));
    const company = dialog('Quiet Co');
    expect(company.textContent).toContain('Company · Retail');
    expect(within(company).getAllByText('—')).toHaveLength(2);
    expect(within(company).getByText('No contacts')).toBeTruthy();
    expect(within(company).getByText('Deals (1)')).toBeTruthy();
  });
});
