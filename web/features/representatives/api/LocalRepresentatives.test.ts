import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { LOCAL_LATENCY_MS } from '../../../core/service/LocalCollection';
import { representativeValues } from '../model/RepresentativeValues';
import { demoRepresentatives } from './demoRepresentatives';
import { LocalRepresentatives } from './LocalRepresentatives';

const NOW = new Date('2025-03-17T12:00:00');

function local(storeId = 'north') {
  return new LocalRepresentatives(storeId, (id) => demoRepresentatives(id, new Date()));
}

/** Runs an operation past the local service's wait. */
async function settled<T>(work: Promise<T>): Promise<T> {
  const outcome = work.then(
    (value) => ({ value }),
    (error: unknown) => ({ error }),
  );
  await vi.advanceTimersByTimeAsync(LOCAL_LATENCY_MS);
  const result = await outcome;
  if ('error' in result) throw result.error;
  return result.value;
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
  setModuleLanguage('en');
});

describe('demoRepresentatives', () => {
  it('seeds "north" with three representatives, the third without sales, numbered from 5101 in date order', () => {
    const { representatives, sales } = demoRepresentatives('north', NOW);
    expect(representatives.map((r) => r.id)).toEqual(['rep-north-1', 'rep-north-2', 'rep-north-3']);
    expect(representatives[0]).toMatchObject({ email: 'julian@qmh-demo.example', terms: [], rowVersion: 1, createdAt: new Date(2024, 2, 10).toISOString() });
    expect(representatives[2].createdAt).toBe(new Date(2024, 0, 10).toISOString());
    expect(sales.some((sale) => sale.representativeId === 'rep-north-3')).toBe(false);
    expect(sales[0].invoiceNumber).toMatch(/^INV-2024-5101$/);
    expect(sales.map((sale) => sale.invoiceDate)).toEqual([...sales.map((sale) => sale.invoiceDate)].sort());
    expect(sales.at(-1)?.id).toBe(`inv-north-${5100 + sales.length}`);
  });

  it('is the same on every run, and older months are paid while the last two may be open', () => {
    expect(demoRepresentatives('north', NOW)).toEqual(demoRepresentatives('north', NOW));
    const { sales } = demoRepresentatives('main', NOW);
    const recent = (sale: (typeof sales)[number]) => sale.invoiceDate >= new Date(2025, 1, 1).toISOString();
    expect(sales.filter((sale) => !recent(sale)).every((sale) => sale.status === 'Paid' && sale.balanceDue === 0)).toBe(true);
    for (const sale of sales.filter(recent)) {
      if (sale.status === 'Sent') expect(sale.amountPaid).toBeLessThanOrEqual(sale.total / 2);
      if (sale.status === 'Overdue') expect(sale.amountPaid).toBe(0);
    }
    expect(sales.filter((sale) => sale.representativeId === 'rep-main-5').some(recent)).toBe(false);
    expect(sales.every((sale) => sale.invoiceDate <= NOW.toISOString())).toBe(true);
  });

  it('uses main’s roster for an unknown store', () => {
    expect(demoRepresentatives('primary', NOW).representatives.map((r) => r.id)).toEqual(['rep-primary-1', 'rep-primary-2', 'rep-primary-3', 'rep-primary-4', 'rep-primary-5']);
    expect(demoRepresentatives('primary', NOW).sales[0].invoiceNumber).toMatch(/-4101$/);
  });
});

describe('LocalRepresentatives', () => {
  it('creates with one term from this month, trimmed, and refuses an e-mail in use in another case', async () => {
    const service = local();
    const created = await settled(service.create({ name: ' Nora ', email: ' nora@x.example ', phone: '', notes: '', role: 'Sales Associate', status: 'Active', commissionRate: 3, monthlyTarget: 15000 }));
    expect(created).toMatchObject({ name: 'Nora', email: 'nora@x.example', rowVersion: 1, terms: [{ effectiveMonth: '2025-03-01', monthlyTarget: 15000, commissionRate: 3 }] });
    expect((await settled(service.list()))[0].id).toBe(created.id);
    await expect(settled(service.create({ ...representativeValues(created), email: 'JULIAN@qmh-demo.example' }))).rejects.toMatchObject({
      code: 'DUPLICATE_EMAIL',
      message: 'Another representative already uses this email.',
    });
    setModuleLanguage('es');
    await expect(settled(service.create({ ...representativeValues(created), email: 'Julian@qmh-demo.example' }))).rejects.toMatchObject({ message: 'Otro representante ya usa este correo.' });
    await expect(settled(service.create({ ...representativeValues(created), email: '', name: '' }))).rejects.toMatchObject({ code: 'VALIDATION' });
  });

  it('keeps the terms on a notes-only edit, and keeps the former values on the first change of rate', async () => {
    const service = local();
    const [julian] = await settled(service.list());
    const notes = await settled(service.update(julian.id, { ...representativeValues(julian), notes: 'New note' }, 1));
    expect(notes).toMatchObject({ notes: 'New note', terms: [], rowVersion: 2 });
    const rate = await settled(service.update(julian.id, { ...representativeValues(notes), commissionRate: 3 }, 2));
    expect(rate.terms).toEqual([
      { effectiveMonth: '2024-03-01', monthlyTarget: 35000, commissionRate: 2.5 },
      { effectiveMonth: '2025-03-01', monthlyTarget: 35000, commissionRate: 3 },
    ]);
    const again = await settled(service.update(julian.id, { ...representativeValues(rate), monthlyTarget: 30000 }, 3));
    expect(again.terms).toEqual([rate.terms[0], { effectiveMonth: '2025-03-01', monthlyTarget: 30000, commissionRate: 3 }]);
  });

  it.each([
    ['an unknown id', 'rep-none', 1, 'NOT_FOUND', 'Representative not found.'],
    ['a stale version', 'rep-north-1', 7, 'VERSION_CONFLICT', 'Someone else updated this representative. Reload and try again.'],
  ])('refuses an update of %s', async (_name, id, version, code, message) => {
    const service = local();
    const [julian] = await settled(service.list());
    await expect(settled(service.update(id, representativeValues(julian), version))).rejects.toMatchObject({ code, message });
  });

  it('removes a representative but keeps its sales', async () => {
    const service = local('main');
    const before = await settled(service.listSales(new Date(2024, 0, 1)));
    await settled(service.remove('rep-main-1'));
    expect((await settled(service.list())).map((r) => r.id)).not.toContain('rep-main-1');
    expect(await settled(service.listSales(new Date(2024, 0, 1)))).toEqual(before);
    await expect(settled(service.remove('rep-main-1'))).rejects.toMatchObject({ code: 'NOT_FOUND' });
  });

  it('reseeds an unreadable store and fills in what older stored sales lack', async () => {
    localStorage.setItem('qmh_representatives_v1_north', '{not json');
    expect((await settled(local().list())).length).toBe(3);
    localStorage.setItem(
      'qmh_representatives_v1_north',
      JSON.stringify({ representatives: [{ id: 'r', name: 'R' }], sales: [{ id: 's', invoiceDate: '2025-03-02', total: 50, amountPaid: 20 }, { id: 't', invoiceDate: '2025-01-31', total: 5, amountPaid: 0 }] }),
    );
    const service = local();
    expect((await settled(service.list()))[0].terms).toEqual([]);
    expect(await settled(service.listSales(new Date('2025-03-17T00:00:00')))).toEqual([
      { id: 's', invoiceDate: '2025-03-02', total: 50, amountPaid: 20, netTotal: 50, subtotal: 50, payments: [{ amount: 20, paidAt: '2025-03-02' }] },
    ]);
    expect(await settled(service.listReturns(new Date(0)))).toEqual([]);
  });
});
