import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import { accountingRefusal } from '../api/AccountingError';
import type { AccountingService } from '../api/AccountingService';
import type { JournalEntry } from '../model/LedgerRecords';
import { aLine, anAccount, anEntry } from '../testing/ledgerBuilders';
import { AccountingSection } from './AccountingSection';
import { useAccountingData, type AccountingData } from './useAccountingData';

const ACCOUNTS = [anAccount({ code: '1010', name: 'Bank', type: 'asset', subtype: 'bank' }), anAccount({ code: '6000', name: 'Rent' })];
const rentEntry = (id: string, fields: Partial<JournalEntry> = {}) => anEntry({ id, lines: [aLine('6000', 10), aLine('1010', -10)], ...fields });

let service: { [K in keyof AccountingService]: ReturnType<typeof vi.fn> };
vi.mock('../api/createAccountingService', () => ({ createAccountingService: () => service }));

beforeEach(() => {
  localStorage.clear();
  service = {
    listAccounts: vi.fn(() => Promise.resolve(ACCOUNTS)),
    listEntries: vi.fn(() => Promise.resolve([rentEntry('1')])),
    listLatestEntries: vi.fn(() => Promise.resolve([rentEntry('1')])),
    listFiscalYears: vi.fn(() => Promise.resolve([])),
    listPeriods: vi.fn(() => Promise.resolve([])),
    createAccount: vi.fn(),
    updateAccount: vi.fn(),
    setAccountActive: vi.fn(),
    createEntry: vi.fn(),
    reverseEntry: vi.fn(),
    updateDraft: vi.fn(),
    deleteDraft: vi.fn(() => Promise.resolve()),
    postDraft: vi.fn(),
    createFiscalYear: vi.fn(),
    closePeriod: vi.fn(),
    profitAndLoss: vi.fn(() => new Promise(() => undefined)),
    balanceSheet: vi.fn(() => new Promise(() => undefined)),
  };
});

/** Every answer of the entry list the test hands out itself, in any order. */
function heldEntryLists() {
  const pending: ((entries: JournalEntry[]) => void)[] = [];
  service.listEntries.mockImplementation(() => new Promise<JournalEntry[]>((resolve) => pending.push(resolve)));
  return pending;
}

describe('the ledger hook', () => {
  it('answers a write as soon as the service does, its entry in place, and reads the ledger again behind it', async () => {
    const answers = heldEntryLists();
    const seen: { current: AccountingData | null } = { current: null };
    function Probe() {
      seen.current = useAccountingData();
      return null;
    }
    renderInSuite(<Probe />);
    await act(async () => answers[0]([rentEntry('1', { status: 'Draft' })]));
    service.postDraft.mockResolvedValueOnce(rentEntry('1', { status: 'Posted' }));
    service.reverseEntry.mockResolvedValueOnce(rentEntry('2', { reversesId: '1' }));
    await act(async () => {
      await seen.current!.postDraft(seen.current!.entries[0]);
      await seen.current!.reverseEntry(seen.current!.entries[0], '2026-03-11');
    });
    // Both writes answered while the reads after them are still out.
    expect(seen.current!.entries.map(({ id, status, reversedById }) => [id, status, reversedById])).toEqual([
      ['2', 'Posted', null],
      ['1', 'Posted', '2'],
    ]);
    await waitFor(() => expect(answers.length).toBeGreaterThan(1));
    await act(async () => answers.at(-1)!([rentEntry('2'), rentEntry('1', { description: 'as the service has it' })]));
    await waitFor(() => expect(seen.current!.entries[1].description).toBe('as the service has it'));
  });

  it('keeps the ledger of the newest read when the read after an earlier write comes back late', async () => {
    const answers = heldEntryLists();
    const seen: { current: AccountingData | null } = { current: null };
    function Probe() {
      seen.current = useAccountingData();
      return null;
    }
    renderInSuite(<Probe />);
    await act(async () => answers[0]([rentEntry('1')]));
    service.createEntry.mockResolvedValueOnce(rentEntry('2')).mockResolvedValueOnce(rentEntry('3'));
    let first!: Promise<JournalEntry>;
    let second!: Promise<JournalEntry>;
    act(() => {
      first = seen.current!.createEntry({ date: '2026-03-10', description: 'a', post: true, lines: [] });
    });
    await waitFor(() => expect(answers).toHaveLength(2));
    act(() => {
      second = seen.current!.createEntry({ date: '2026-03-10', description: 'b', post: true, lines: [] });
    });
    await waitFor(() => expect(answers).toHaveLength(3));
    await act(async () => answers[2]([rentEntry('3'), rentEntry('2'), rentEntry('1')]));
    await act(async () => answers[1]([rentEntry('2'), rentEntry('1')]));
    await act(async () => {
      await Promise.allSettled([first, second]);
    });
    expect(seen.current!.entries.map((entry) => entry.id)).toEqual(['3', '2', '1']);
    expect(seen.current!.status).toBe('ready');
  });
});

describe('the accounting section', () => {
  it('shows the service’s message when the first load fails, keeps New entry disabled, and Retry loads again', async () => {
    service.listAccounts.mockRejectedValueOnce(accountingRefusal('UNAVAILABLE', 'serviceErrors.unreachable'));
    renderInSuite(<AccountingSection />);
    const banner = await screen.findByRole('alert');
    expect(banner.textContent).toContain('Accounting couldn’t be loaded.');
    expect(banner.textContent).toContain('Accounting service is unreachable.');
    expect((screen.getAllByRole('button', { name: 'New entry' })[0] as HTMLButtonElement).disabled).toBe(true);
    await userEvent.click(within(banner).getByRole('button', { name: 'Retry' }));
    await waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
    expect((screen.getAllByRole('button', { name: 'New entry' })[0] as HTMLButtonElement).disabled).toBe(false);
  });

  it('lists the newest entries while the whole journal is still coming, then the journal’s own', async () => {
    const answers = heldEntryLists();
    service.listLatestEntries.mockResolvedValue([rentEntry('9', { description: 'Paid the newest rent' })]);
    renderInSuite(<AccountingSection />);
    expect(await screen.findByRole('button', { name: /Paid the newest rent/ })).toBeTruthy();
    expect(document.querySelector('.acc-metrics')?.getAttribute('aria-busy')).toBe('true');
    await act(async () => answers[0]([rentEntry('10', { description: 'Paid the rent after it' }), rentEntry('9', { description: 'Paid the newest rent' })]));
    expect(await screen.findByRole('button', { name: /Paid the rent after it/ })).toBeTruthy();
  });

  it('pages thirteen journal entries and counts drafts on the journal tab whatever the filters', async () => {
    service.listEntries.mockResolvedValue([
      ...Array.from({ length: 12 }, (_, i) => rentEntry(String(i + 1), { date: `2026-03-${String(i + 10)}` })),
      rentEntry('d', { status: 'Draft', date: '2026-03-01' }),
    ]);
    renderInSuite(<AccountingSection />);
    const journalTab = await screen.findByRole('tab', { name: /Journal entries/ });
    await waitFor(() => expect(journalTab.textContent).toContain('1'));
    expect(journalTab.getAttribute('title')).toBe('1 draft');
    await userEvent.click(journalTab);
    expect(screen.getByText('Showing 1–12 of 13')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Next page' }));
    expect(screen.getByText('Showing 13–13 of 13')).toBeTruthy();
    expect(screen.getByText('Page 2 of 2')).toBeTruthy();
    await userEvent.click(screen.getByRole('tab', { name: /^Posted/ }));
    expect(screen.getByText('Showing 1–12 of 12')).toBeTruthy();
    expect(journalTab.getAttribute('title')).toBe('1 draft');
  });

  it('deletes a draft only after the confirmation, then closes its drawer with a toast', async () => {
    const draft = rentEntry('d', { number: 'JE-0042', status: 'Draft', description: 'Office chairs' });
    service.listEntries.mockResolvedValue([draft]);
    renderInSuite(<AccountingSection />);
    await userEvent.click(await screen.findByRole('tab', { name: /Journal entries/ }));
    await userEvent.click(await screen.findByRole('button', { name: 'Review JE-0042' }));
    const drawer = await screen.findByRole('dialog', { name: 'JE-0042' });
    await userEvent.click(within(drawer).getByRole('button', { name: 'Delete' }));
    const ask = await screen.findByRole('alertdialog');
    expect(ask.textContent).toContain('Delete draft JE-0042?');
    await userEvent.click(within(ask).getByRole('button', { name: 'Keep draft' }));
    expect(service.deleteDraft).not.toHaveBeenCalled();
    service.listEntries.mockResolvedValue([]);
    await userEvent.click(within(drawer).getByRole('button', { name: 'Delete' }));
    await userEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Delete draft' }));
    await waitFor(() => expect(screen.queryByRole('dialog', { name: 'JE-0042' })).toBeNull());
    expect(service.deleteDraft).toHaveBeenCalledWith('d');
    expect(screen.getByRole('status').textContent).toContain('JE-0042 deleted.');
  });
});
