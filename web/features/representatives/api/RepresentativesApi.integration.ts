// The REST representatives service and the older representatives page's calls against the running stand-in.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { deleteClassicRepresentative, listClassicRepresentatives, saveClassicRepresentative } from '../classic/api/classicRepresentativesApi';
import type { RepresentativeValues } from '../model/RepresentativeValues';
import { representativeValues } from '../model/RepresentativeValues';
import { repMonthKey } from '../model/repDates';
import { RepresentativesApi } from './RepresentativesApi';
import { refusalOf } from '../../../core/testing/refusalOf';
import { RepresentativeError } from './RepresentativeError';

const GRACE_ID = '5eed0000-0000-4000-8000-000000020001';
const THEO_ID = '5eed0000-0000-4000-8000-000000020002';
const PRIYA_ID = '5eed0000-0000-4000-8000-000000020003';

const team = () => new RepresentativesApi(createInventoryHostApi(HARBOR));
const thisMonth = () => repMonthKey(new Date());

const values = (overrides: Partial<RepresentativeValues> = {}): RepresentativeValues => ({
  name: 'Nora Quist',
  email: 'nora@harbor.example',
  phone: '(207) 555-0177',
  notes: '',
  role: 'Account Executive',
  status: 'Active',
  commissionRate: 3,
  monthlyTarget: 15000,
  ...overrides,
});

const failureOf = (work: Promise<unknown>) => refusalOf(work, RepresentativeError);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('RepresentativesApi against the stand-in', () => {
  it('creates, updates with a new term, and refuses a stale version and a used e-mail in another case', async () => {
    const service = team();
    const created = await service.create(values({ name: ' Nora Quist ' }));
    expect(created).toMatchObject({ name: 'Nora Quist', status: 'Active', rowVersion: 1, terms: [{ effectiveMonth: thisMonth(), monthlyTarget: 15000, commissionRate: 3 }] });

    const updated = await service.update(created.id, { ...representativeValues(created), commissionRate: 4.5 }, 1);
    expect(updated).toMatchObject({ commissionRate: 4.5, rowVersion: 2, terms: [{ effectiveMonth: thisMonth(), commissionRate: 4.5 }] });

    expect(await failureOf(service.update(created.id, representativeValues(created), 1))).toMatchObject({
      code: 'VERSION_CONFLICT',
      message: 'Someone else updated this representative. Reload and try again.',
    });
    expect(await failureOf(service.create(values({ name: 'Copy', email: 'GRACE.HOLM@Harbor-Goods.example' })))).toMatchObject({
      code: 'DUPLICATE_EMAIL',
      message: 'Another representative already uses this email.',
    });
  });

  it('refuses a staff member’s rate change and every read-only write', async () => {
    const grace = (await team().list()).find((r) => r.id === GRACE_ID)!;
    await signInToStandIn('sam.staff', HARBOR);
    expect(await failureOf(team().update(GRACE_ID, { ...representativeValues(grace), commissionRate: 9 }, grace.rowVersion))).toMatchObject({ code: 'UNAVAILABLE' });
    expect((await team().update(GRACE_ID, { ...representativeValues(grace), notes: 'Staff may edit notes.' }, grace.rowVersion)).notes).toBe('Staff may edit notes.');

    await signInToStandIn('rita.readonly', HARBOR);
    const readOnly = team();
    const writes = [readOnly.create(values({ commissionRate: 0, monthlyTarget: 0 })), readOnly.update(GRACE_ID, representativeValues(grace), 2), readOnly.remove(GRACE_ID)];
    for (const failure of await Promise.all(writes.map(failureOf))) expect(failure).toMatchObject({ code: 'UNAVAILABLE', message: 'Your role in this workspace doesn’t allow this change.' });
  });

  it('asks for sales from the 1st of the month, and a deleted representative’s invoices stay attributed', async () => {
    const service = team();
    const from = new Date();
    const sales = await service.listSales(from);
    const start = repMonthKey(from).slice(0, 10);
    expect(sales.length).toBeGreaterThan(0);
    expect(sales.every((sale) => sale.invoiceDate >= start && sale.representativeId !== '')).toBe(true);

    const year = await service.listSales(new Date(from.getFullYear() - 2, 0, 1));
    const grace = year.filter((sale) => sale.representativeId === GRACE_ID).length;
    await service.remove(GRACE_ID);
    expect((await service.list()).map((r) => r.id)).not.toContain(GRACE_ID);
    expect((await service.listSales(new Date(from.getFullYear() - 2, 0, 1))).filter((sale) => sale.representativeId === GRACE_ID)).toHaveLength(grace);
  });

  it('lists the returns of attributed invoices only, leaving exchanges and unattributed ones out, from the moment given', async () => {
    const service = team();
    const all = await service.listReturns(new Date(0));
    // Seven sample returns: four on Theo's and Priya's invoices, one of them an exchange, and two on an unattributed one.
    expect(all.map((entry) => [entry.representativeId, entry.amount]).sort()).toEqual([
      [THEO_ID, 18.75],
      [THEO_ID, 18.75],
      [THEO_ID, 37.5],
      [PRIYA_ID, 245],
    ]);
    const tenDaysAgo = new Date(Date.now() - 10 * 24 * 3600 * 1000);
    expect((await service.listReturns(tenDaysAgo)).map((entry) => entry.representativeId).sort()).toEqual([THEO_ID, THEO_ID, PRIYA_ID]);
  });
});

describe('the older representatives page’s calls', () => {
  it('reads the envelope, and treats SQL-looking and % searches as plain text', async () => {
    await saveClassicRepresentative(null, { name: '100% Closer', email: '', phone: '', address: '', notes: '' });
    expect((await listClassicRepresentatives('')).length).toBe(6);
    expect((await listClassicRepresentatives('  holm ')).map((r) => r.name)).toEqual(['Grace Holm']);
    expect((await listClassicRepresentatives('%')).map((r) => r.name)).toEqual(['100% Closer']);
    expect(await listClassicRepresentatives("' OR '1'='1")).toEqual([]);
    expect(await listClassicRepresentatives('_')).toEqual([]);
  });

  it('an older update keeps role, status, rate, target and terms', async () => {
    const before = (await team().list()).find((r) => r.id === THEO_ID)!;
    await saveClassicRepresentative(THEO_ID, { name: 'Theo Marsh', email: 'theo@harbor-goods.example', phone: '', address: '', notes: 'Back in May' });
    const after = (await team().list()).find((r) => r.id === THEO_ID)!;
    expect(after).toMatchObject({ email: 'theo@harbor-goods.example', notes: 'Back in May', phone: before.phone, role: before.role, status: before.status, commissionRate: before.commissionRate, monthlyTarget: before.monthlyTarget, terms: before.terms });
    await deleteClassicRepresentative(THEO_ID);
    expect(await listClassicRepresentatives('theo')).toEqual([]);
  });
});
