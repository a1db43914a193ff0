import { act as settle, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ConfirmProvider } from '../../../core/ui/ConfirmProvider';
import { LocalAudits } from '../api/LocalAudits';
import type { CountLine, CountSession } from '../model/CountSession';
import type { CountAction } from './CountAction';
import { CountSessionDialog } from './CountSessionDialog';
import { playScanBeep } from './playScanBeep';
import { AuditError } from '../model/AuditError';

vi.mock('./playScanBeep', () => ({ playScanBeep: vi.fn() }));

const serialLine: CountLine = { sku: 'QMH-1', productId: 'p-1', product: 'Meter', location: 'Tools', expectedQuantity: 3, countedQuantity: null, mode: 'serial', scanned: 0, missing: 0 };
const quantityLine: CountLine = { sku: 'QMH-2', productId: 'p-2', product: 'Gloves', location: 'Safety', expectedQuantity: 2, countedQuantity: null, mode: 'quantity' };
const session = (lines: CountLine[], status = 'In progress'): CountSession => ({ id: 'AUD-0001', storeId: 'a-1', scope: 'Tools', status, startedAt: '2026-09-29T10:00:00Z', completedAt: null, performedBy: '', lines });

/** A service-like act over a count held here: serial codes scan units, SKUs raise quantity lines. */
function fakeAct(start: CountSession) {
  let current = start;
  const calls: CountAction[] = [];
  const act = vi.fn(async (action: CountAction) => {
    calls.push(action);
    const lines = current.lines.map((line) => {
      if (action.type === 'scan' && line.mode === 'serial' && action.code.startsWith('SN-') && (line.scanned ?? 0) + (line.missing ?? 0) < line.expectedQuantity && !seen.has(action.code))
        return { ...line, scanned: (line.scanned ?? 0) + 1 };
      if (action.type === 'count' && line.productId === action.productKey) return { ...line, countedQuantity: action.quantity };
      if (action.type === 'missing' && line.productId === action.productKey) return { ...line, missing: line.expectedQuantity - (line.scanned ?? 0), countedQuantity: line.scanned ?? 0 };
      return line;
    });
    if (action.type === 'scan') seen.add(action.code);
    current = { ...current, lines, status: action.type === 'complete' ? 'Completed' : action.type === 'cancel' ? 'Cancelled' : current.status };
    return current;
  });
  const seen = new Set<string>();
  return { act, calls };
}

const open = (start: CountSession, act: (action: CountAction) => Promise<CountSession>) =>
  render(
    <ConfirmProvider>
      <div className="inventory-module">
        <CountSessionDialog session={start} onClose={() => undefined} act={act} />
      </div>
    </ConfirmProvider>,
  );

const scanInput = () => screen.getByPlaceholderText('Scan with a barcode reader, or type and press Enter');

beforeEach(() => {
  vi.mocked(playScanBeep).mockClear();
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(() => localStorage.clear());

describe('CountSessionDialog scanning', () => {
  it('tells each scan with its tone: counted, already counted, not expected', async () => {
    const { act } = fakeAct(session([serialLine]));
    open(session([serialLine]), act);
    expect(document.activeElement).toBe(scanInput());
    const notice = () => screen.getByRole('status').textContent;
    await userEvent.type(scanInput(), 'SN-1{Enter}');
    expect(await screen.findByText('Counted Meter — 1 of 3 · SN-1')).toBeTruthy();
    expect(screen.getByText('1 of 3 scanned')).toBeTruthy();
    await userEvent.type(scanInput(), 'ZZ-9{Enter}');
    await vi.waitFor(() => expect(notice()).toBe('Not expected in this count · ZZ-9'));
    await userEvent.type(scanInput(), 'sn-1{Enter}');
    await vi.waitFor(() => expect(notice()).toBe('Already counted · sn-1'));
    expect(vi.mocked(playScanBeep).mock.calls).toEqual([[true], [false], [false]]);
    expect(within(screen.getByRole('list', { name: 'Recent scans' })).getAllByRole('listitem').map((item) => item.textContent)).toEqual([
      'ZZ-9 · Not expected in this count',
      'SN-1 · Counted Meter — 1 of 3',
    ]);
  });

  it('sends codes entered during a scan one at a time, in order, and goes on after a failure', async () => {
    const order: string[] = [];
    const held: Record<string, () => void> = {};
    const act = vi.fn(async (action: CountAction) => {
      if (action.type !== 'scan') throw new Error('unexpected');
      order.push(action.code);
      if (action.code !== 'B') await new Promise<void>((resolve) => (held[action.code] = resolve));
      if (action.code === 'B') throw new AuditError('UNAVAILABLE', { namespace: 'service', key: 'serviceErrors.unreachable' });
      return session([serialLine]);
    });
    open(session([serialLine]), act);
    for (const code of ['A', 'B', 'C']) await userEvent.type(scanInput(), `${code}{Enter}`);
    expect(order).toEqual(['A']);
    await settle(async () => held.A());
    await vi.waitFor(() => expect(order).toEqual(['A', 'B', 'C']));
    expect(vi.mocked(playScanBeep).mock.calls).toEqual([[false], [false]]);
    await settle(async () => held.C());
    await userEvent.type(scanInput(), 'B{Enter}');
    expect((await screen.findByRole('alert')).textContent).toContain('Couldn’t reach the server.');
  });
});

describe('CountSessionDialog counts and closing', () => {
  it.each<{ typed: string; error: string }>([
    { typed: '2.5', error: 'Count whole units only.' },
    { typed: '-1', error: 'The count can’t be negative.' },
  ])('refuses $typed and sends nothing', async ({ typed, error }) => {
    const { act, calls } = fakeAct(session([quantityLine]));
    open(session([quantityLine]), act);
    const field = screen.getByLabelText('Physical count for Gloves');
    await userEvent.type(field, typed);
    await userEvent.tab();
    expect((await screen.findAllByText(error)).length).toBeGreaterThan(0);
    expect(calls).toEqual([]);
  });

  it('saves a typed count, marks missing, completes only when all is counted and is then read-only', async () => {
    const start = session([serialLine, quantityLine]);
    const { act, calls } = fakeAct(start);
    open(start, act);
    const complete = screen.getByRole<HTMLButtonElement>("button", { name: "Complete audit" });
    expect(complete.disabled).toBe(true);
    expect(complete.getAttribute('title')).toBe('Count every product, or mark what is missing, to complete.');
    await userEvent.type(screen.getByLabelText('Physical count for Gloves'), '2{Enter}');
    await userEvent.click(screen.getByRole('button', { name: 'Mark 3 missing' }));
    await vi.waitFor(() => expect(complete.disabled).toBe(false));
    await userEvent.click(complete);
    expect(await screen.findByText(/^Completed/)).toBeTruthy();
    expect(calls).toEqual([{ type: 'count', productKey: 'p-2', quantity: 2 }, { type: 'missing', productKey: 'p-1' }, { type: 'complete' }]);
    expect(screen.queryByPlaceholderText('Scan with a barcode reader, or type and press Enter')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Cancel audit' })).toBeNull();
    expect((screen.getByLabelText("Physical count for Gloves") as HTMLInputElement).disabled).toBe(true);
  });

  it('cancels only once confirmed', async () => {
    const { act, calls } = fakeAct(session([quantityLine]));
    open(session([quantityLine]), act);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel audit' }));
    const prompt = await screen.findByRole('alertdialog');
    expect(prompt.textContent).toContain('Cancel AUD-0001?');
    await userEvent.click(within(prompt).getByRole('button', { name: 'Keep counting' }));
    expect(calls).toEqual([]);
    await userEvent.click(screen.getByRole('button', { name: 'Cancel audit' }));
    await userEvent.click(within(await screen.findByRole('alertdialog')).getByRole('button', { name: 'Cancel audit' }));
    expect(await screen.findByText('Audit cancelled')).toBeTruthy();
    expect(calls).toEqual([{ type: 'cancel' }]);
  });

  it('shows the camera message without barcode detection and keeps the reader input', async () => {
    const { act } = fakeAct(session([serialLine]));
    open(session([serialLine]), act);
    await userEvent.click(screen.getByRole('button', { name: 'Use camera' }));
    expect(screen.getByRole('alert').textContent).toContain("Camera scanning isn't available in this browser. Use a barcode reader or type the code.");
    expect((scanInput() as HTMLInputElement).disabled).toBe(false);
  });

  it('counts a local quantity line by its SKU, then calls it already counted', async () => {
    const products = [{ sku: 'QMH-2', name: 'Gloves', category: 'Safety', quantity: 2 }];
    const service = new LocalAudits({ list: async () => products as never }, 'Tester');
    const started = await service.start('All merchandise');
    open(started, (action) => (action.type === 'scan' ? service.scan(started.id, action.code) : Promise.reject(new Error('no'))));
    for (const expected of ['Counted Gloves — 1 so far · QMH-2', 'Counted Gloves — 2 so far · QMH-2', 'Already counted · QMH-2']) {
      await userEvent.type(scanInput(), 'QMH-2{Enter}');
      await vi.waitFor(() => expect(screen.getByRole('status').textContent).toContain(expected));
    }
  });
});
