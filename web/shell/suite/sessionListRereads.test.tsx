import { waitFor } from '@testing-library/react';
import { useMemo } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LIST_CHECKED_FOR_MS } from '../../core/data/sessionQueryClient';
import { renderAtStore } from '../../core/data/testing/renderAtStore';
import { validatingSession } from '../../core/data/testing/validatingSession';
import { useCheckListsOnEntry } from '../../core/data/useCheckListsOnEntry';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useAccountingData } from '../../features/accounting/section/useAccountingData';
import { useCustomerList } from '../../features/customers/index';
import { useDashboardSnapshot } from '../../features/dashboard/section/useDashboardSnapshot';
import { createProductService } from '../../features/inventory/index';
import { useInventoryQuery } from '../../features/inventory/section/useInventoryQuery';
import { useRepresentativesData } from '../../features/representatives/section/useRepresentativesData';
import { useTransit } from '../../features/transit/index';
import { TransitProvider } from '../../features/transit/provider/TransitProvider';

// What the service holds for one store: a product, a category, a customer, a unit in transit, a posted entry.
const WIRE: Record<string, unknown> = {
  '/api/v1/products': { items: [{ id: 'p1', sku: 'SKU-1', sales_description: 'Porch Light', quantity: 5 }], total: 1 },
  '/api/v1/products/summary': { total: 1, in_stock: 1, low_stock: 0, out_of_stock: 0, total_units: 5, total_value: '100' },
  '/api/v1/categories': [{ id: 'c1', name: 'Lights', product_count: 1 }],
  '/api/v1/customers': [{ id: 'c-1', name: 'Dana', status: 'ACTIVE' }],
  '/api/v1/invoices': [],
  '/api/v1/activity-log': [],
  '/api/v1/transit/locations': [{ id: 'l1', name: 'Van', created_at: '2026-01-02 10:00:00' }],
  '/api/v1/transit/balances': [{ id: 'b1', tenant_inventory_id: 'p1', transit_location_id: 'l1', in_transit_quantity: 2, updated_at: '2026-01-02 10:00:00' }],
  '/api/v1/transit/movements': [],
  '/api/v1/accounts': [{ id: 'a1', account_code: '1010', name: 'Bank', account_type: 'asset', account_subtype: 'bank', is_active: true }],
  '/api/v1/journal-entries': [{ id: 'e1', entry_number: 'JE-0001', entry_date: '2026-01-02', description: 'Counter sale', status: 'posted', lines: [] }],
  '/api/v1/fiscal/years': [],
  '/api/v1/fiscal/periods': [],
  '/api/v1/representatives': [],
  '/api/v1/returns': [],
};
const route = (path: string) => {
  const answer = WIRE[path.split('?')[0]];
  if (answer === undefined) throw new Error(`not in this store: ${path}`);
  return answer;
};

/** What a reader shows, list by list, once its reads answered; undefined while they have not. */
type Shown = () => readonly unknown[] | undefined;

const useShownTransit: Shown = () => {
  const transit = useTransit();
  return transit.status === 'ready' ? [transit.balances, transit.locations] : undefined;
};
const useShownDashboard: Shown = () => {
  const dashboard = useDashboardSnapshot();
  return dashboard.ready ? [dashboard.snapshot.shipments, dashboard.snapshot.activity] : undefined;
};
const useShownCustomers: Shown = () => {
  const customers = useCustomerList(() => 'failed');
  return customers.status === 'ready' ? [customers.data] : undefined;
};
const useShownInventory: Shown = () => {
  const session = useApiSession();
  const service = useMemo(() => createProductService({ id: 's1' } as never, session), [session]);
  const list = useInventoryQuery(service);
  return list.items.length > 0 && list.categories.length > 0 ? [list.items, list.categories] : undefined;
};
const useShownRepresentatives: Shown = () => {
  const team = useRepresentativesData();
  return team.status === 'ready' ? [team.sales, team.returns] : undefined;
};
const useShownLedger: Shown = () => {
  const ledger = useAccountingData();
  return ledger.status === 'ready' ? [ledger.entries, ledger.accounts] : undefined;
};

let shown: readonly unknown[] | undefined;
function Reader({ use }: { use: Shown }) {
  shown = use();
  return null;
}

/** The suite with the reader's section open, or another one; transit is above the sections, as in the shell. */
function Suite({ section, use }: { section: string; use: Shown }) {
  useCheckListsOnEntry(section);
  return <TransitProvider>{section === 'elsewhere' ? null : <Reader key={section} use={use} />}</TransitProvider>;
}

afterEach(() => vi.restoreAllMocks());

describe('a section opened again asks for its lists with their validators', () => {
  it.each([
    // Above the sections: checked once older than the limit.
    { title: 'the shell’s transit', use: useShownTransit, paths: ['/api/v1/transit/balances', '/api/v1/transit/locations'], same: true, stale: true },
    { title: 'the dashboard’s transit and activity', use: useShownDashboard, paths: ['/api/v1/transit/balances', '/api/v1/activity-log'], same: false },
    { title: 'the customer directory', use: useShownCustomers, paths: ['/api/v1/customers'], same: true },
    { title: 'the inventory section’s page, summary and categories', use: useShownInventory, paths: ['/api/v1/products?', '/api/v1/products/summary', '/api/v1/categories'], same: true },
    { title: 'the representatives’ sales and returns', use: useShownRepresentatives, paths: ['/api/v1/returns'], same: true },
    { title: 'the ledger', use: useShownLedger, paths: ['/api/v1/journal-entries', '/api/v1/accounts', '/api/v1/fiscal/periods'], same: true },
  ])('$title: a 304 keeps what the session held', async ({ use, paths, same, stale = false }) => {
    const service = validatingSession(route);
    const suite = renderAtStore(service.session, { id: 's1' }, <Suite section="shown" use={use} />);
    await waitFor(() => expect(shown).toBeDefined());
    const first = shown;
    const asked = (path: string) => service.gets.filter((get) => get.path.startsWith(path));
    const before = paths.map((path) => asked(path).length);
    suite.rerender(<Suite section="elsewhere" use={use} />);
    if (stale) vi.spyOn(Date, 'now').mockReturnValue(Date.now() + LIST_CHECKED_FOR_MS + 1);
    suite.rerender(<Suite section="shown again" use={use} />);
    await waitFor(() => paths.forEach((path, index) => expect(asked(path).length).toBeGreaterThan(before[index])));
    for (const [index, path] of paths.entries())
      for (const get of asked(path).slice(before[index])) expect(get, path).toMatchObject({ ifNoneMatch: expect.any(String), status: 304 });
    await waitFor(() => expect(shown).toBeDefined());
    shown!.forEach((list, index) => (same ? expect(list).toBe(first![index]) : expect(list).toEqual(first![index])));
  });
});
