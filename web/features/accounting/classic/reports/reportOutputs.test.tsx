import { act, render, renderHook, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { classicGet } from '../../../../core/classic/classicMethods';
import { invoke } from '../../../../core/host/hostBridge';
import type { ProfitLossSummary } from '../model/ClassicAccountingRecords';
import { SERVER_CSV_REPORTS } from '../model/serverCsvReports';
import { exportReportCsv } from './exportReportCsv';
import { ProfitLossReport } from './ProfitLossReport';
import { TaxSummaryReport } from './TaxSummaryReport';
import { STATUS_CLEAR_MS, useServerReports } from './useServerReports';

vi.mock('../../../../core/classic/classicMethods', () => ({ classicGet: vi.fn(), classicPost: vi.fn(), classicPut: vi.fn(), classicDelete: vi.fn() }));
vi.mock('../../../../core/host/hostBridge', () => ({ invoke: vi.fn(), isDesktopHost: () => true }));

const host = vi.mocked(invoke);
const get = vi.mocked(classicGet);
const decoded = (base64: string) => new TextDecoder().decode(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
const written = () => host.mock.calls.filter(([name]) => name === 'plugin:fs|write_file').map(([, args]) => args as { path: string; data: string });

type HostAnswers = Record<string, (args: unknown) => unknown>;

/** Answers host commands by name; a function answer may throw, as the host rejects. */
function hostAnswers(answers: HostAnswers) {
  host.mockImplementation(async (name, args) => {
    const answer = answers[name];
    if (!answer) throw `Command ${name} not found`;
    return answer(args);
  });
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const pnl = (account: string, total: number): ProfitLossSummary => ({
  income_rows: [{ account_id: account, account_name: account, total }],
  cogs_rows: [],
  expense_rows: [],
  total_income: total,
  total_cogs: 0,
  gross_profit: total,
  total_expenses: 0,
  net_profit: total,
});

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true, toFake: ['Date', 'setTimeout', 'clearTimeout'] });
  // Evening of March 9 in New York, already March 10 in UTC.
  vi.setSystemTime(new Date('2026-03-10T02:30:00Z'));
  get.mockReset();
  host.mockReset();
});
afterEach(() => vi.useRealTimers());

describe('exportReportCsv', () => {
  it('writes the text as UTF-8 bytes to the chosen file', async () => {
    hostAnswers({ 'plugin:dialog|save': () => '/home/u/pnl.csv', 'plugin:fs|write_file': () => null });
    await expect(exportReportCsv('Item,Amount\nCafé,1.00', 'pnl_a_b.csv')).resolves.toBe('saved');
    expect(host.mock.calls[0]).toEqual(['plugin:dialog|save', { defaultPath: 'pnl_a_b.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] }]);
    expect(written().map(({ path, data }) => [path, decoded(data)])).toEqual([['/home/u/pnl.csv', 'Item,Amount\nCafé,1.00']]);
  });

  it('writes nothing when the dialog is cancelled', async () => {
    hostAnswers({ 'plugin:dialog|save': () => null });
    await expect(exportReportCsv('x', 'x.csv')).resolves.toBe('cancelled');
    expect(written()).toEqual([]);
  });

  it.each<[string, HostAnswers]>([
    ['the dialog', { 'plugin:dialog|save': () => Promise.reject('dialog broke') }],
    ['the write', { 'plugin:dialog|save': () => '/read-only/x.csv', 'plugin:fs|write_file': () => Promise.reject('Permission denied') }],
    ['a host without the command', {}],
  ])('rejects when %s fails, never passing for saved', async (_title, answers) => {
    hostAnswers(answers);
    await expect(exportReportCsv('x', 'x.csv')).rejects.toBeDefined();
  });
});

describe('ProfitLossReport', () => {
  it('drops an answer for dates no longer chosen and exports the held range under its own name', async () => {
    const month = deferred<ProfitLossSummary>();
    const year = deferred<ProfitLossSummary>();
    get.mockImplementation(((_path: string, query: { start_date: string }) => (query.start_date === '2026-03-01' ? month.promise : year.promise)) as never);
    hostAnswers({ 'plugin:dialog|save': () => '/d/pnl.csv', 'plugin:fs|write_file': () => null });
    render(<ProfitLossReport />);
    expect(get).toHaveBeenCalledWith('/api/v1/reports/profit-and-loss', { start_date: '2026-03-01', end_date: '2026-03-09' });
    await userEvent.click(screen.getByRole('button', { name: 'This Year' }));
    expect(get).toHaveBeenLastCalledWith('/api/v1/reports/profit-and-loss', { start_date: '2026-01-01', end_date: '2026-03-09' });

    await act(async () => year.resolve(pnl('Year sales', 900)));
    await act(async () => month.resolve(pnl('Month sales', 100)));
    expect(screen.getByText('Year sales')).toBeTruthy();
    expect(screen.queryByText('Month sales')).toBeNull();

    await userEvent.click(screen.getByRole('button', { name: 'Export CSV' }));
    await waitFor(() => expect(written()).toHaveLength(1));
    expect(host.mock.calls[0][1]).toMatchObject({ defaultPath: 'pnl_2026-01-01_2026-03-09.csv' });
    expect(decoded(written()[0].data)).toContain('Income,Year sales,900.00');
  });

  it.each<[string, HostAnswers, number]>([
    ['a failed write shows its text', { 'plugin:dialog|save': () => '/d/pnl.csv', 'plugin:fs|write_file': () => Promise.reject('disk full') }, 1],
    ['a cancel shows nothing', { 'plugin:dialog|save': () => null }, 0],
  ])('%s', async (_title, answers, alerts) => {
    get.mockResolvedValue(pnl('Sales', 10));
    hostAnswers(answers);
    render(<ProfitLossReport />);
    await userEvent.click(await screen.findByRole('button', { name: 'Export CSV' }));
    await waitFor(() => expect(host).toHaveBeenCalledTimes(alerts ? 2 : 1));
    await waitFor(() => expect(screen.queryAllByRole('alert').map((alert) => alert.textContent)).toEqual(alerts ? ['Could not save the CSV file. Please try again.'] : []));
  });

  it('keeps the last report under a load failure, and shows no export for an empty one', async () => {
    get.mockResolvedValueOnce(pnl('Sales', 10)).mockRejectedValueOnce(new Error('Service down'));
    render(<ProfitLossReport />);
    expect(await screen.findByText('Sales')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'This Quarter' }));
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'Service down');
    expect(screen.getByText('Sales')).toBeTruthy();

    // On March 9 the year begins with the quarter: only the month is a range not asked for yet.
    get.mockResolvedValueOnce({ income_rows: [], cogs_rows: [], expense_rows: [] });
    await userEvent.click(screen.getByRole('button', { name: 'This Year' }));
    await userEvent.click(screen.getByRole('button', { name: 'This Month' }));
    expect(await screen.findByText('No data available for the selected period.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Export CSV' })).toBeNull();
  });
});

describe('TaxSummaryReport', () => {
  it('takes the latest year only, and a summary of deductions alone can be exported', async () => {
    const current = deferred<unknown>();
    get.mockImplementation(((_path: string, query: { tax_year: string }) =>
      query.tax_year === '2026' ? current.promise : Promise.resolve({ gross_income: 0, deductible_expenses: [{ category_name: 'Office', total: 10 }], total_deductible_expenses: 10, total_cogs: 0, net_taxable_income: -10 })) as never);
    hostAnswers({ 'plugin:dialog|save': () => '/d/tax.csv', 'plugin:fs|write_file': () => null });
    render(<TaxSummaryReport />);
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['2026', '2025', '2024', '2023', '2022', '2021']);
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Tax Year:' }), '2024');
    expect(await screen.findByText('Office')).toBeTruthy();
    await act(async () => current.resolve({ gross_income: 0, deductible_expenses: [], total_deductible_expenses: 0, total_cogs: 0, net_taxable_income: 0 }));
    expect(screen.queryByText('No data available for 2026.')).toBeNull();

    await userEvent.click(screen.getByRole('button', { name: 'Export CSV' }));
    await waitFor(() => expect(written()).toHaveLength(1));
    expect(host.mock.calls[0][1]).toMatchObject({ defaultPath: 'tax_summary_2024.csv' });
  });
});

describe('downloadServerReport', () => {
  const [inventory, invoices] = SERVER_CSV_REPORTS;

  it('saves the text as received under the New York date and clears its lines after 3 s', async () => {
    const body = `\uFEFF${inventory.header}\r\nTools,Drill,,1,,,,,,,,,,,,,3,\r\n`;
    get.mockResolvedValue(body);
    hostAnswers({ save_csv_to_downloads: () => ({ savedPath: '/home/u/Downloads/inventory_report_2026-03-09_1.csv' }) });
    const { result } = renderHook(() => useServerReports());
    await act(() => result.current.downloadServerReport(inventory));
    expect(host.mock.calls).toEqual([['save_csv_to_downloads', { filename: 'inventory_report_2026-03-09.csv', contents: body }]]);
    expect(result.current).toMatchObject({ status: 'Inventory report downloaded successfully.', savedPath: 'Saved to: /home/u/Downloads/inventory_report_2026-03-09_1.csv', error: null, running: null });
    await act(async () => vi.advanceTimersByTime(STATUS_CLEAR_MS));
    expect(result.current).toMatchObject({ status: null, savedPath: null });
  });

  it('a download started within 3 s of another keeps its own lines', async () => {
    get.mockImplementation((async (path: string) => `${SERVER_CSV_REPORTS.find((report) => report.endpoint === path)!.header}\n`) as never);
    hostAnswers({ save_csv_to_downloads: () => ({ savedPath: '' }) });
    const { result } = renderHook(() => useServerReports());
    await act(() => result.current.downloadServerReport(inventory));
    await act(async () => vi.advanceTimersByTime(STATUS_CLEAR_MS - 500));
    await act(() => result.current.downloadServerReport(invoices));
    await act(async () => vi.advanceTimersByTime(1000));
    expect(result.current).toMatchObject({ status: 'Invoice summary report downloaded successfully.', savedPath: null });
  });

  it.each<[string, () => Promise<unknown>, HostAnswers]>([
    ['another first column', async () => 'Type,Item Name\n', {}],
    ['a JSON answer', async () => ({ rows: [] }), {}],
    ['a failed request', async () => Promise.reject(new Error('HTTP 500')), {}],
    ['the command refusing', async () => `${inventory.header}\n`, { save_csv_to_downloads: () => Promise.reject('Failed to write report file: disk full') }],
  ])('%s ends in the report’s failure text', async (_title, answer, answers) => {
    get.mockImplementation(answer as never);
    hostAnswers(answers);
    const { result } = renderHook(() => useServerReports());
    await act(() => result.current.downloadServerReport(inventory));
    expect(result.current).toMatchObject({ status: null, savedPath: null, error: 'Could not download inventory report. Please try again.', running: null });
    if (!('save_csv_to_downloads' in answers)) expect(host).not.toHaveBeenCalled();
  });

  it('runs one download at a time', async () => {
    const answer = deferred<string>();
    get.mockReturnValue(answer.promise as never);
    hostAnswers({ save_csv_to_downloads: () => ({ savedPath: '' }) });
    const { result } = renderHook(() => useServerReports());
    let first!: Promise<void>;
    act(() => {
      first = result.current.downloadServerReport(inventory);
    });
    expect(result.current).toMatchObject({ running: 'inventory', status: 'Downloading inventory report…' });
    await act(() => result.current.downloadServerReport(invoices));
    expect(get).toHaveBeenCalledTimes(1);
    await act(async () => {
      answer.resolve(`${inventory.header}\n`);
      await first;
    });
    expect(result.current.running).toBeNull();
  });
});
