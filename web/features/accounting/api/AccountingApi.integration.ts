// What only the REST ledger shows against the running stand-in: refusals of bodies the app never sends,
// numbers under simultaneous creates, the workspace boundary and the roles.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, NORTHWIND } from '../../../core/session/testing/standInStores';
import { localDateIso } from '../../../core/dates/localDateIso';
import { AccountingApi } from './AccountingApi';
import { AccountingError } from './AccountingError';
import { refusalOf } from '../../../core/testing/refusalOf';

const today = () => localDateIso(new Date());
const harbor = () => new AccountingApi(createInventoryHostApi(HARBOR));

const failureOf = (work: Promise<unknown>) => refusalOf(work, AccountingError);

async function codes(): Promise<Record<string, string>> {
  return Object.fromEntries((await harbor().listAccounts()).map((account) => [account.code, account.id]));
}

/** A body straight to the service, as no form would send it. */
async function postRaw(body: unknown): Promise<Response> {
  const token = await signInToStandIn('ava.accountant', HARBOR);
  return fetch(`${process.env.QMH_STANDIN_URL}/api/v1/journal-entries`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token}`, 'X-Tenant-ID': HARBOR, 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
}

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('ava.accountant', HARBOR);
});

describe('AccountingApi against the stand-in', () => {
  it.each<[string, (ids: Record<string, string>) => unknown[], string]>([
    ['unbalanced', (ids) => [{ account_id: ids['6000'], debit: '10.00', credit: '0.00' }, { account_id: ids['1010'], debit: '0.00', credit: '9.99' }], 'validation.unbalanced'],
    ['one line', (ids) => [{ account_id: ids['6000'], debit: '10.00', credit: '0.00' }], 'validation.twoLines'],
    ['both sides on a line', (ids) => [{ account_id: ids['6000'], debit: '10.00', credit: '10.00' }, { account_id: ids['1010'], debit: '0.00', credit: '0.00' }], 'validation.bothSides'],
    ['a third decimal', (ids) => [{ account_id: ids['6000'], debit: '12.345', credit: '0.00' }, { account_id: ids['1010'], debit: '0.00', credit: '12.345' }], 'serviceErrors.amountFormat'],
    ['a negative amount', (ids) => [{ account_id: ids['6000'], debit: '-5.00', credit: '0.00' }, { account_id: ids['1010'], debit: '0.00', credit: '-5.00' }], 'validation.negative'],
    ['another workspace’s account', (ids) => [{ account_id: 'acc-elsewhere', debit: '5.00' }, { account_id: ids['1010'], credit: '5.00' }], 'validation.lineAccount'],
  ])('refuses %s sent straight to the service, storing nothing', async (_, lines, reason) => {
    const before = (await harbor().listEntries()).length;
    const answer = await postRaw({ entry_date: today(), description: 'Raw', post: true, lines: lines(await codes()) });
    expect(answer.status).toBe(422);
    expect(((await answer.json()) as { details: { reason: string } }).details.reason).toBe(reason);
    expect((await harbor().listEntries()).length).toBe(before);
  });

  it('gives twenty simultaneous creates twenty numbers', async () => {
    const ids = await codes();
    const input = { date: today(), description: 'Till float', post: true, lines: [{ accountId: ids['1000'], debit: 1 }, { accountId: ids['1010'], credit: 1 }] };
    const created = await Promise.all(Array.from({ length: 20 }, () => harbor().createEntry(input)));
    expect(new Set(created.map((entry) => entry.number)).size).toBe(20);
  });

  it('keeps another workspace’s entry out of reach', async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    const theirs = (await new AccountingApi(createInventoryHostApi(NORTHWIND)).listEntries())[0];
    await signInToStandIn('ava.accountant', HARBOR);
    expect((await failureOf(harbor().postDraft(theirs.id))).code).toBe('NOT_FOUND');
    expect((await harbor().listEntries()).some((entry) => entry.id === theirs.id)).toBe(false);
  });

  it('lets staff read the ledger and refuses their posting', async () => {
    await signInToStandIn('sam.staff', HARBOR);
    const draft = (await harbor().listEntries()).find((entry) => entry.status === 'Draft')!;
    const refusal = await failureOf(harbor().postDraft(draft.id));
    expect([refusal.code, refusal.message]).toEqual(['UNAVAILABLE', 'Your role doesn’t allow this.']);
  });

  it('answers a stale account update as a conflict with its text, changing nothing', async () => {
    const rent = (await harbor().listAccounts()).find((account) => account.code === '6000')!;
    const input = { code: rent.code, name: 'Lease', type: rent.type, subtype: rent.subtype, parentId: null };
    await harbor().updateAccount(rent, input);
    const refusal = await failureOf(harbor().updateAccount(rent, { ...input, name: 'Shop lease' }));
    expect([refusal.code, refusal.message]).toEqual(['CONFLICT', 'This record changed since you opened it. Reload and try again.']);
    expect((await harbor().listAccounts()).find((account) => account.id === rent.id)?.name).toBe('Lease');
  });

  it('closes a month the pinned today has ended, and not before', async () => {
    const periods = await harbor().listPeriods();
    const open = periods.find((period) => !period.isClosed && period.end < today())!;
    const pin = (day: string) => fetch(`${process.env.QMH_STANDIN_URL}/__test__/ledger-today`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify({ today: day }) });
    await pin(open.end);
    expect((await failureOf(harbor().closePeriod(open.id))).code).toBe('INVALID_TRANSITION');
    await pin(today());
    expect(await harbor().closePeriod(open.id)).toMatchObject({ id: open.id, isClosed: true });
  });

  it('books the seeded invoices, payments and a store credit, every posted entry balanced', async () => {
    const entries = await harbor().listEntries();
    const linked = new Set(entries.map((entry) => entry.linkedType));
    expect([...linked]).toEqual(expect.arrayContaining(['invoice', 'invoice_payment', 'credit_memo']));
    const unbalanced = entries.filter((entry) => {
      const sum = entry.lines.reduce((total, line) => total + Math.round(line.debit * 100) - Math.round(line.credit * 100), 0);
      return entry.status === 'Posted' && sum !== 0;
    });
    expect(unbalanced).toEqual([]);
    expect(entries.filter((entry) => entry.status === 'Draft')).toHaveLength(2);
  });
});
