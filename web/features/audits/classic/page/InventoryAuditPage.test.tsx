import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthContext, type AuthContextValue } from '../../../../core/auth/AuthContext';
import type { AuditDetail, AuditHistoryRow, AuditSummary, AuditUnit, ScanOutcome } from '../rules/classicAuditTypes';
import { classicAuditRequests } from './classicAuditRequests';
import { InventoryAuditPage } from './InventoryAuditPage';

vi.mock('./classicAuditRequests', () => ({
  classicAuditRequests: { history: vi.fn(), start: vi.fn(), detail: vi.fn(), submitScan: vi.fn(), markMissing: vi.fn(), close: vi.fn() },
}));
const requests = vi.mocked(classicAuditRequests);

const unit = (store_serial: string, classification = 'unaccounted'): AuditUnit => ({
  expected_unit_id: `u-${store_serial}`,
  store_serial,
  sku: 'QMH-8801',
  product_name: 'Laser Distance Meter',
  category: 'Meters',
  price: 49.5,
  classification,
  marked_missing: classification === 'missing',
  scanned_at: classification === 'verified' ? '2026-03-02T15:00:00Z' : null,
  scanned_by: null,
  marked_at: null,
  marked_by: null,
});

const summaryOf = (units: AuditUnit[]): AuditSummary => ({
  expected_total: units.length,
  verified_count: units.filter((one) => one.classification === 'verified').length,
  missing_count: units.filter((one) => one.classification === 'missing').length,
  unaccounted_count: units.filter((one) => one.classification === 'unaccounted').length,
  unexpected_count: 0,
  data_mismatch_count: 0,
});

const detailOf = (units: AuditUnit[], summary = summaryOf(units)): AuditDetail => ({
  audit_number: 'AUD-0001',
  status: 'in_progress',
  scope: 'category',
  category: 'Meters',
  started_at: '2026-03-02T14:00:00Z',
  completed_at: null,
  summary,
  verified: units.filter((one) => one.classification === 'verified'),
  missing: units.filter((one) => one.classification === 'missing'),
  unaccounted: units.filter((one) => one.classification === 'unaccounted'),
});

const ROW: AuditHistoryRow = {
  audit_id: 'a1',
  audit_number: 'AUD-0001',
  status: 'in_progress',
  scope: 'category',
  category: 'Meters',
  started_at: '2026-03-02T14:00:00Z',
  completed_at: null,
  created_by: 'Olivia Owner',
  expected_total: 2,
  verified_count: 0,
  missing_count: 0,
  unaccounted_count: 2,
};

const outcome = (code: string, kind = 'verified'): ScanOutcome => ({
  code,
  outcome: kind,
  store_serial: kind === 'verified' ? code : null,
  sku: 'QMH-8801',
  product_name: 'Laser Distance Meter',
  scanned_at: '2026-03-02T15:05:00Z',
});

const auth = { user: { id: 'u', username: 'mia', name: 'Mia', email: '', groups: ['Managers'] } } as unknown as AuthContextValue;
const wrapper = ({ children }: { children: ReactNode }) => <AuthContext.Provider value={auth}>{children}</AuthContext.Provider>;

const table = (title: string) => screen.getByRole('region', { name: new RegExp(`^${title} \\(`) });
const tableCount = (title: string, count: number) => screen.findByRole('region', { name: `${title} (${count})` });
const scanInput = () => screen.getByLabelText('Scan a unit') as HTMLInputElement;
const scan = (code: string) => {
  fireEvent.change(scanInput(), { target: { value: code } });
  fireEvent.submit(scanInput().closest('form')!);
};
const scanStatus = () => screen.getAllByRole('status').find((node) => node.tagName === 'P')!;

async function openAudit(units: AuditUnit[], summary?: AuditSummary) {
  requests.history.mockResolvedValue({ audits: [ROW], last_evaluated_token: null });
  requests.detail.mockResolvedValue(detailOf(units, summary));
  render(<InventoryAuditPage />, { wrapper });
  fireEvent.click(await screen.findByRole('button', { name: 'View audit AUD-0001' }));
  await screen.findByLabelText('Scan a unit');
  await waitFor(() => expect(requests.detail).toHaveBeenCalledTimes(1));
}

beforeEach(() => vi.resetAllMocks());
afterEach(() => vi.useRealTimers());

describe('the older audit page', () => {
  it('pages the history by the cursor each page answered', async () => {
    requests.history.mockImplementation(async (cursor) =>
      cursor ? { audits: [{ ...ROW, audit_id: 'a2', audit_number: 'AUD-0002' }], last_evaluated_token: null } : { audits: [ROW], last_evaluated_token: 'c2' },
    );
    render(<InventoryAuditPage />, { wrapper });
    fireEvent.click(await screen.findByRole('button', { name: 'Next' }));
    expect(await screen.findByRole('button', { name: 'View audit AUD-0002' })).toBeTruthy();
    expect(screen.getByText('Page 2')).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Next' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Prev' }));
    expect(await screen.findByRole('button', { name: 'View audit AUD-0001' })).toBeTruthy();
    expect(requests.history.mock.calls).toEqual([[null], ['c2'], [null]]);
  });

  it('starts a category audit only with a name', async () => {
    requests.history.mockResolvedValue({ audits: [], last_evaluated_token: null });
    requests.start.mockResolvedValue({ ...ROW, summary: summaryOf([unit('SN-1'), unit('SN-2')]) });
    requests.detail.mockResolvedValue(detailOf([unit('SN-1'), unit('SN-2')]));
    render(<InventoryAuditPage />, { wrapper });
    await screen.findByText('No audits yet. Start your first audit to see results here.');
    fireEvent.change(screen.getByLabelText('Scope'), { target: { value: 'category' } });
    const start = screen.getByRole('button', { name: 'Start audit' }) as HTMLButtonElement;
    fireEvent.change(screen.getByRole('textbox', { name: 'Category' }), { target: { value: '   ' } });
    expect(start.disabled).toBe(true);
    fireEvent.submit(start.closest('form')!);
    expect(requests.start).not.toHaveBeenCalled();
    fireEvent.change(screen.getByRole('textbox', { name: 'Category' }), { target: { value: 'Meters' } });
    fireEvent.click(start);
    expect(await screen.findByText('Audit AUD-0001 started.')).toBeTruthy();
    expect(requests.start).toHaveBeenCalledWith('category', 'Meters');
    expect(await tableCount('Unaccounted', 2)).toBeTruthy();
  });

  it('queues 20 codes behind the one in flight, refuses the 21st and sends the rest in order', async () => {
    await openAudit([unit('SN-1'), unit('SN-2')]);
    let answerFirst: (answer: ScanOutcome) => void = () => {};
    requests.submitScan.mockImplementationOnce(() => new Promise((resolve) => (answerFirst = resolve)));
    requests.submitScan.mockImplementation(async (_, code) => outcome(code, 'unexpected'));
    scan('SN-1');
    for (let i = 1; i <= 20; i++) scan(`Q-${i}`);
    expect(scanInput().value).toBe('');
    scan('Q-21');
    expect(scanStatus().textContent).toBe('Scan queue full. Try again.');
    expect(scanInput().value).toBe('Q-21');
    expect(requests.submitScan).toHaveBeenCalledTimes(1);

    await act(async () => answerFirst(outcome('SN-1')));
    await waitFor(() => expect(requests.submitScan).toHaveBeenCalledTimes(21));
    expect(requests.submitScan.mock.calls.map(([, code]) => code)).toEqual(['SN-1', ...Array.from({ length: 20 }, (_, i) => `Q-${i + 1}`)]);
    expect(await tableCount('Verified', 1)).toBeTruthy();
    expect(within(screen.getByRole('listitem', { name: 'Unexpected' })).getByText('20')).toBeTruthy();
  });

  it('after a scan times out, shows the failure, puts the code back and reads the audit again, and once more when the answer lands', async () => {
    await openAudit([unit('SN-1'), unit('SN-2')]);
    let answerLate: (answer: ScanOutcome) => void = () => {};
    requests.submitScan.mockImplementation(() => new Promise((resolve) => (answerLate = resolve)));
    // The service recorded the scan it did not answer in time.
    requests.detail.mockResolvedValue(detailOf([unit('SN-1', 'verified'), unit('SN-2')]));
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    scan('SN-1');
    await act(async () => {
      await vi.advanceTimersByTimeAsync(9_999);
    });
    expect(scanStatus().textContent).toBe('');
    await act(async () => {
      await vi.advanceTimersByTimeAsync(1);
    });
    vi.useRealTimers();
    expect(scanStatus().textContent).toBe('Scan failed. Try again.');
    expect(scanInput().value).toBe('SN-1');
    expect(await tableCount('Verified', 1)).toBeTruthy();
    expect(requests.detail).toHaveBeenCalledTimes(2);
    expect(within(table('Unaccounted')).queryByText('SN-1')).toBeNull();
    await act(async () => answerLate(outcome('SN-1')));
    await waitFor(() => expect(requests.detail).toHaveBeenCalledTimes(3));
    expect(scanStatus().textContent).toBe('Scan failed. Try again.');
  });

  it('reads the audit again instead of letting a verified scan take a count below 0', async () => {
    const units = [unit('SN-1', 'verified')];
    await openAudit(units);
    requests.submitScan.mockResolvedValue(outcome('SN-7'));
    scan('SN-7');
    await waitFor(() => expect(requests.detail).toHaveBeenCalledTimes(2));
    expect(within(screen.getByRole('listitem', { name: 'Verified' })).getByText('1')).toBeTruthy();
  });

  it('shows a missing mark at once and takes it back when the service refuses it', async () => {
    await openAudit([unit('SN-1'), unit('SN-2')]);
    let refuse: (failure: Error) => void = () => {};
    requests.markMissing.mockImplementation(() => new Promise((_, reject) => (refuse = reject)));
    fireEvent.click(screen.getByRole('button', { name: 'Mark missing SN-1' }));
    expect(await tableCount('Missing', 1)).toBeTruthy();
    expect((screen.getByRole('button', { name: 'Undo SN-1' }) as HTMLButtonElement).disabled).toBe(true);
    await act(async () => refuse(new Error('Injected failure.')));
    expect(await screen.findByText('Could not update the unit. Please try again.')).toBeTruthy();
    expect(await tableCount('Missing', 0)).toBeTruthy();
    expect(within(table('Unaccounted')).getByText('SN-1')).toBeTruthy();
    expect(requests.markMissing).toHaveBeenCalledWith('a1', expect.objectContaining({ store_serial: 'SN-1' }));
  });

  it('asks before completing with unaccounted units, then shows the closed audit', async () => {
    await openAudit([unit('SN-1'), unit('SN-2')]);
    requests.close.mockResolvedValue({ status: 'completed', completed_at: '2026-03-02T16:00:00Z' });
    fireEvent.click(screen.getByRole('button', { name: 'Complete audit' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Complete this audit?' });
    expect(within(dialog).getByText('2 units are still unaccounted for. Completing this audit records them as unaccounted and closes the count.')).toBeTruthy();
    expect(requests.close).not.toHaveBeenCalled();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Complete audit' }));
    expect(await screen.findByText('Audit completed.')).toBeTruthy();
    expect(requests.close).toHaveBeenCalledWith('a1', 'complete');
    expect(screen.queryByLabelText('Scan a unit')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Mark missing SN-1' })).toBeNull();
  });
});
