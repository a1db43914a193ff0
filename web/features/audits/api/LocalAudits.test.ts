import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { workspaceStoreKey } from '../../../core/demo/WorkspaceStore';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { Product } from '../../inventory/index';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { LocalAudits } from './LocalAudits';

const product = (sku: string, category: string, quantity: number): Product =>
  ({ sku, name: `Product ${sku}`, category, quantity, reorderPoint: 0, status: 'In stock', updatedAt: '2026-09-30', location: '', taxable: true }) as Product;

const PRODUCTS = [product('QMH-1', 'Tools', 3), product('QMH-2', 'Tools ', 2), product('QMH-3', 'Safety', 0)];
const KEY = workspaceStoreKey('workspace');

const audits = () => new LocalAudits({ list: async () => PRODUCTS }, 'Marisol Quintero');

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-09-29T08:07:09.500Z'));
});

afterEach(() => {
  vi.useRealTimers();
  setModuleLanguage('en');
  localStorage.clear();
});

describe('LocalAudits start', () => {
  it('takes only products whose category is exactly the one given, or all of them', async () => {
    const service = audits();
    expect((await service.start('Tools', 'Tools')).lines.map((line) => line.sku)).toEqual(['QMH-1']);
    const all = await service.start(ALL_MERCHANDISE_SCOPE);
    expect(all.scope).toBe('All merchandise');
    expect(all.lines.map((line) => line.sku)).toEqual(['QMH-1', 'QMH-2', 'QMH-3']);
    expect(all).toMatchObject({ storeId: 'workspace', status: 'In progress', performedBy: 'Marisol Quintero', completedAt: null });
  });

  it('names counts by the UTC second and keeps those of the same second apart', async () => {
    const service = audits();
    const ids = [];
    for (let i = 0; i < 3; i++) ids.push((await service.start(ALL_MERCHANDISE_SCOPE)).id);
    expect(ids).toEqual(['COUNT-20260929-080709', 'COUNT-20260929-080709-2', 'COUNT-20260929-080709-3']);
    expect((await service.list()).map((count) => count.id)).toHaveLength(3);
  });

  it('writes only data.audits of the workspace record', async () => {
    localStorage.setItem(KEY, JSON.stringify({ version: 1, updatedAt: 'x', data: { customers: [{ id: 'c-1' }] } }));
    await audits().start(ALL_MERCHANDISE_SCOPE);
    const data = JSON.parse(localStorage.getItem(KEY)!).data;
    expect(Object.keys(data).sort()).toEqual(['audits', 'customers']);
    expect(data.customers).toEqual([{ id: 'c-1' }]);
  });
});

describe('LocalAudits counting', () => {
  it.each<{ title: string; codes: string[]; sku: string; counted: number | null }>([
    { title: 'a code with spaces in another letter case counts its SKU', codes: ['  qmh-1 '], sku: 'QMH-1', counted: 1 },
    { title: 'scans stop at the expected quantity', codes: ['QMH-2', 'QMH-2', 'QMH-2'], sku: 'QMH-2', counted: 2 },
    { title: 'a product expected at 0 is counted at 0', codes: ['QMH-3'], sku: 'QMH-3', counted: 0 },
    { title: 'an unknown code changes nothing', codes: ['NOPE'], sku: 'QMH-1', counted: null },
  ])('$title', async ({ codes, sku, counted }) => {
    const service = audits();
    const { id } = await service.start(ALL_MERCHANDISE_SCOPE);
    let count = await service.list().then((list) => list[0]);
    for (const code of codes) count = await service.scan(id, code);
    expect(count.lines.find((line) => line.sku === sku)?.countedQuantity).toBe(counted);
  });

  it('marks missing as final, sets and clears typed counts, and completes with an uncounted line left as it is', async () => {
    const service = audits();
    const { id } = await service.start(ALL_MERCHANDISE_SCOPE);
    await service.scan(id, 'QMH-1');
    expect((await service.markMissing(id, 'QMH-1')).lines[0].countedQuantity).toBe(1);
    expect((await service.markMissing(id, 'QMH-3')).lines[2].countedQuantity).toBe(0);
    expect((await service.setCount(id, 'QMH-2', 5)).lines[1].countedQuantity).toBe(5);
    await service.setCount(id, 'QMH-2', null);
    vi.setSystemTime(new Date('2026-09-29T09:00:00Z'));
    const completed = await service.complete(id);
    expect(completed).toMatchObject({ status: 'Completed', completedAt: '2026-09-29T09:00:00.000Z' });
    expect(completed.lines[1].countedQuantity).toBeNull();
  });

  it('cancels, and names a count that is not there in the user’s language', async () => {
    const service = audits();
    const { id } = await service.start(ALL_MERCHANDISE_SCOPE);
    expect((await service.cancel(id)).status).toBe('Cancelled');
    await expect(service.scan('COUNT-0', 'x')).rejects.toThrow('Audit COUNT-0 was not found.');
    setModuleLanguage('es');
    await expect(service.complete(id + '-9')).rejects.toThrow(`No se encontró la auditoría ${id}-9.`);
  });

  it('runs operations one after another, so none loses another’s change', async () => {
    const service = audits();
    const { id } = await service.start(ALL_MERCHANDISE_SCOPE);
    await Promise.all([service.scan(id, 'QMH-1'), service.scan(id, 'QMH-1'), service.setCount(id, 'QMH-2', 1)]);
    const [count] = await service.list();
    expect(count.lines.map((line) => line.countedQuantity)).toEqual([2, 1, null]);
  });

  it('gives the whole sample trail whatever the offset', async () => {
    const trail = await audits().trail(50);
    expect(trail.total).toBe(14);
    expect(trail.events.map((event) => event.id)).toEqual(Array.from({ length: 14 }, (_, i) => `AUD-${1048 - i}`));
  });
});
