import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LOCAL_LATENCY_MS } from '../../../core/service/LocalCollection';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { LocalStockLedger } from '../../inventory/index';
import { createInvoicesService } from '../../invoices/index';
import { anInvoice } from '../../invoices/testing';
import type { ReturnRecord } from '../model/ReturnRecord';
import { aNewReturn } from '../testing/aNewReturn';
import { aReturn } from '../testing/aReturn';
import { LocalReturns, localReturnsKey } from './LocalReturns';
import { ReturnError } from './ReturnError';
import { seedReturns } from './seedReturns';

const STORE = DEMO_STORES[0];
const ACTOR = 'Daniel Ferrand';
const invoice = anInvoice({
  lines: [{ id: 'l-1', productId: 'QMH-1042', productName: 'Cordless Impact Driver', quantity: 3, unitPrice: 50, subtotal: 150, serialUnits: [] }],
});
const ledger = () => new LocalStockLedger(STORE);
const units = (sku: string) => ledger().levelOf(sku)?.quantity;

/** The store's shelf set to these counts through its ledger, as the inventory screens would leave it. */
function stockAt(levels: Record<string, number>): void {
  const changes = Object.entries(levels).map(([productKey, quantity]) => ({ productKey, delta: quantity - (units(productKey) ?? 0) }));
  expect(ledger().apply(changes)).toBeNull();
}

function storeWith(returns: ReturnRecord[], invoices = [invoice]): LocalReturns {
  localStorage.setItem(localReturnsKey(STORE.id), JSON.stringify(returns));
  stockAt({ 'QMH-1042': 5, 'QMH-2754': 2 });
  return new LocalReturns(STORE, { list: async () => invoices }, () => [], ACTOR, ledger());
}

async function settle<T>(work: Promise<T>): Promise<T> {
  const outcome = work.then(
    (value) => ({ value }),
    (error: unknown) => ({ error }),
  );
  await vi.advanceTimersByTimeAsync(LOCAL_LATENCY_MS * 4);
  const ended = await outcome;
  if ('error' in ended) throw ended.error;
  return ended.value;
}

async function failure(work: Promise<unknown>): Promise<{ code: string; message: string }> {
  const error = await settle(work).then(
    () => undefined,
    (e: unknown) => e,
  );
  expect(error).toBeInstanceOf(ReturnError);
  const { code, message } = error as ReturnError;
  return { code, message };
}

const stored = () => localStorage.getItem(localReturnsKey(STORE.id));

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['setTimeout', 'Date'] });
  vi.setSystemTime(new Date(2026, 2, 10, 9, 0, 0));
});
afterEach(() => vi.useRealTimers());

describe('the local demo returns', () => {
  it('seeds six returns from the newest returnable invoices once, and numbers the next one 0047', async () => {
    const service = new LocalReturns(STORE, createInvoicesService(STORE, null), (all) => seedReturns(all, ACTOR), ACTOR, ledger());
    const seeded = await settle(service.list());
    expect(seeded.map((record) => [record.number.slice(-4), record.status, record.outcome])).toEqual([
      ['0041', 'Received', null],
      ['0042', 'Pending inspection', null],
      ['0043', 'Needs repair', null],
      ['0044', 'On hold', null],
      ['0045', 'Complete', 'Restocked'],
      ['0046', 'Complete', 'Written off'],
    ]);
    expect(seeded[5].history.map((entry) => entry.status)).toEqual(['Received', 'Pending inspection', 'Damaged', 'Complete']);
    expect(seeded[4]).toMatchObject({ replacementProductId: 'QMH-2754', replacementQuantity: 1, rowVersion: 4 });
    expect(seeded.some((record) => record.resolution === 'Refund')).toBe(false);

    const line = (await settle(createInvoicesService(STORE, null).list())).find((each) => each.id === seeded[0].invoiceId)!;
    const created = await settle(
      service.create(aNewReturn({ invoiceId: line.id, productId: line.lines[0].productId, returnedQuantity: 1, reason: 'Other' })),
    );
    expect(created).toMatchObject({ number: 'RMA-2026-0047' });
  });

  it('continues from the highest sequence of any year', async () => {
    const service = storeWith([aReturn({ number: 'RMA-2025-0099', invoiceId: 'other' }), aReturn({ id: 'b', number: 'RMA-2026-0007', invoiceId: 'other' })]);
    const created = await settle(service.create(aNewReturn({ productId: 'QMH-1042' })));
    expect(created).toMatchObject({ number: 'RMA-2026-0100', status: 'Received', rowVersion: 1, createdBy: ACTOR, refundedAt: null });
    expect(created.history).toEqual([{ status: 'Received', at: expect.stringMatching(/^2026-03-10T/), by: ACTOR, note: 'Return received at the counter.' }]);
  });

  it.each([
    ['no such invoice', aNewReturn({ invoiceId: 'nope', productId: 'QMH-1042' }), 'VALIDATION', 'Linked invoice is required.'],
    ['no such line', aNewReturn({ productId: 'QMH-9999' }), 'VALIDATION', 'Linked invoice is required.'],
    ['zero units', aNewReturn({ productId: 'QMH-1042', returnedQuantity: 0 }), 'VALIDATION', 'Return at least one unit.'],
    ['half a unit', aNewReturn({ productId: 'QMH-1042', returnedQuantity: 1.5 }), 'VALIDATION', 'Return at least one unit.'],
    ['more than eligible', aNewReturn({ productId: 'QMH-1042', returnedQuantity: 2 }), 'VALIDATION', 'Only 1 unit is still eligible for return on INV-2026-0001.'],
    ['an exchange without replacement', aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange' }), 'VALIDATION', 'Choose the replacement product.'],
    [
      'an exchange short of stock',
      aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange', replacementProductId: 'QMH-2754', replacementQuantity: 3 }),
      'INSUFFICIENT_STOCK',
      'Only 2 Digital Multimeter Pro in stock for the exchange.',
    ],
    ['an exchange of no units', aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange', replacementProductId: 'QMH-2754', replacementQuantity: 0 }), 'VALIDATION', 'Choose the replacement product.'],
    ['an exchange taking units back in', aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange', replacementProductId: 'QMH-2754', replacementQuantity: -2 }), 'VALIDATION', 'Choose the replacement product.'],
    [
      'an exchange for a product not in the store',
      aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange', replacementProductId: 'QMH-0000', replacementQuantity: 1 }),
      'VALIDATION',
      'Product QMH-0000 isn’t in this store’s inventory.',
    ],
  ])('refuses %s and writes nothing', async (_case, input, code, message) => {
    const service = storeWith([aReturn({ productId: 'QMH-1042', returnedQuantity: 2 })]);
    const before = stored();
    expect(await failure(service.create(input))).toEqual({ code, message });
    expect(stored()).toBe(before);
    expect([units('QMH-1042'), units('QMH-2754')]).toEqual([5, 2]);
  });

  it('hands an exchange replacement out at once and takes it back when the Received return is deleted', async () => {
    const service = storeWith([]);
    const created = await settle(service.create(aNewReturn({ productId: 'QMH-1042', resolution: 'Exchange', replacementProductId: 'QMH-2754', replacementQuantity: 2 })));
    expect(units('QMH-2754')).toBe(0);
    await settle(service.remove(created.id));
    expect(units('QMH-2754')).toBe(2);
    expect(JSON.parse(stored()!)).toEqual([]);
  });

  it('refuses a return on a draft invoice', async () => {
    const service = storeWith([], [{ ...invoice, status: 'Draft' }]);
    expect(await failure(service.create(aNewReturn({ productId: 'QMH-1042' })))).toEqual({ code: 'VALIDATION', message: 'Drafts and cancelled invoices can’t be returned.' });
  });

  it('completes a restock of a product the store no longer stocks without touching the shelf', async () => {
    const service = storeWith([aReturn({ status: 'Restock candidate', productId: 'QMH-GONE', history: [] })]);
    expect(await settle(service.transition('ret-1', 'Complete', { outcome: 'Restocked' }))).toMatchObject({ status: 'Complete' });
    expect(units('QMH-GONE')).toBeUndefined();
  });

  it.each([
    ['Restock candidate', 'Restocked', 6],
    ['Needs repair', 'Sent to repair', 6],
    ['Damaged', 'Written off', 5],
  ] as const)('completing a %s return as %s leaves %s units', async (status, outcome, expected) => {
    const service = storeWith([aReturn({ status, productId: 'QMH-1042', history: [] })]);
    const done = await settle(service.transition('ret-1', 'Complete', { outcome, note: 'done' }));
    expect(done).toMatchObject({ status: 'Complete', outcome, rowVersion: 2 });
    expect(done.history).toEqual([{ status: 'Complete', at: expect.stringMatching(/^2026-03-10T/), by: ACTOR, note: 'done' }]);
    expect(units('QMH-1042')).toBe(expected);
  });

  it.each([
    ['a step the machine refuses', () => storeWith([aReturn({ status: 'Received' })]).transition('ret-1', 'Complete'), 'INVALID_TRANSITION', 'A return that is received can’t move to complete.'],
    ['holding a held return', () => storeWith([aReturn({ status: 'On hold' })]).transition('ret-1', 'On hold'), 'INVALID_TRANSITION', 'A return that is on hold can’t move to on hold.'],
    ['any step from Complete', () => storeWith([aReturn({ status: 'Complete' })]).transition('ret-1', 'Pending inspection'), 'INVALID_TRANSITION', 'A return that is complete can’t move to pending inspection.'],
    ['an unknown return', () => storeWith([]).transition('nope', 'On hold'), 'NOT_FOUND', 'Return not found.'],
    ['deleting after inspection started', () => storeWith([aReturn({ status: 'Pending inspection' })]).remove('ret-1'), 'INVALID_TRANSITION', 'Only returns that are still Received can be deleted.'],
    ['deleting an unknown return', () => storeWith([]).remove('nope'), 'NOT_FOUND', 'Return not found.'],
  ])('refuses %s and writes nothing', async (_case, run, code, message) => {
    const work = run();
    const before = stored();
    expect(await failure(work)).toEqual({ code, message });
    expect(stored()).toBe(before);
    expect(units('QMH-1042')).toBe(5);
  });
});
