import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { SessionDataProvider } from '../../../core/data/SessionDataProvider';
import { ApiSessionProvider } from '../../../core/session/ApiSessionContext';
import { StoreProvider } from '../../../core/session/StoreProvider';
import type { TransitService } from '../api/TransitService';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { transitRefusal } from '../model/transitRefusal';
import type { TransitMovement } from '../model/TransitMovement';
import { aBalance, aLocation, REPAIR, WARRANTY } from '../testing/transitFixtures';
import { TransitProvider } from './TransitProvider';
import { useTransit } from './useTransit';

const MOVEMENT: TransitMovement = { id: 'mv-1', tenant_id: 't', tenant_inventory_id: 'QMH-1042', source: INVENTORY_ENDPOINT, destination: 'loc-gone', quantity: 1, actor: null, serials: null, created_at: '2026-03-01T00:00:00Z' };

/** A service over fixed lists that can be told to fail its next loads. */
function fixedService() {
  const state = {
    locations: [aLocation('loc-z', 'Zebra dock'), WARRANTY, REPAIR],
    balances: [aBalance('QMH-1042', REPAIR.id, 2), aBalance('QMH-1042', WARRANTY.id, 3), aBalance('QMH-0884', WARRANTY.id, 0)],
    failLoads: false,
    loads: 0,
    balanceReads: [] as string[],
  };
  const service: TransitService = {
    listLocations: async () => {
      state.loads += 1;
      if (state.failLoads) throw transitRefusal('UNAVAILABLE', 'errors.unreachable');
      return state.locations;
    },
    listBalances: async (filter) => {
      state.balanceReads.push(filter?.tenant_inventory_id ?? 'all');
      return state.balances.filter((balance) => !filter?.tenant_inventory_id || balance.tenant_inventory_id === filter.tenant_inventory_id);
    },
    listMovements: async () => [MOVEMENT],
    createLocation: async ({ name }) => {
      const created = aLocation('loc-new', name);
      state.locations = [...state.locations, created];
      return created;
    },
    renameLocation: async () => {
      throw transitRefusal('BUILTIN_LOCATION', 'errors.builtinLocked');
    },
    deleteLocation: async () => undefined,
    move: async () => MOVEMENT,
  };
  return { service, state };
}

const wrapperWith = (service?: TransitService) =>
  function Wrapper({ children }: { children: ReactNode }) {
    return (
      <ApiSessionProvider value={null}>
        <StoreProvider>
          <SessionDataProvider>
            <TransitProvider service={service}>{children}</TransitProvider>
          </SessionDataProvider>
        </StoreProvider>
      </ApiSessionProvider>
    );
  };

beforeEach(() => localStorage.clear());

describe('TransitProvider', () => {
  it('throws outside its provider', () => {
    expect(() => renderHook(() => useTransit())).toThrow('useTransit must be used inside TransitProvider');
  });

  it('loads once and answers the screens’ questions', async () => {
    const { service } = fixedService();
    const { result } = renderHook(() => useTransit(), { wrapper: wrapperWith(service) });
    expect(result.current.status).toBe('loading');
    await waitFor(() => expect(result.current.status).toBe('ready'));
    const transit = result.current;
    expect(transit.locations.map((location) => location.name)).toEqual(['Repair', 'Supplier warranty', 'Zebra dock']);
    expect(transit.balances).toHaveLength(2);
    expect(transit.product('QMH-1042')).toMatchObject({ sku: 'QMH-1042', available: 18 });
    expect([transit.inTransitFor('QMH-1042'), transit.heldAt(WARRANTY.id), transit.quantityAt('QMH-1042', REPAIR.id), transit.quantityAt('QMH-1042', 'loc-z')]).toEqual([5, 3, 2, 0]);
    expect([transit.quantityAt('QMH-1042', INVENTORY_ENDPOINT), transit.quantityAt('nowhere', INVENTORY_ENDPOINT)]).toEqual([18, 0]);
    expect([transit.endpointLabel(INVENTORY_ENDPOINT), transit.endpointLabel(WARRANTY.id), transit.endpointLabel(MOVEMENT.destination)]).toEqual(['Inventory', 'Supplier warranty', 'Removed location']);
  });

  it('reloads after a write and returns its result; a failed write reloads nothing', async () => {
    const { service, state } = fixedService();
    const { result } = renderHook(() => useTransit(), { wrapper: wrapperWith(service) });
    await waitFor(() => expect(result.current.status).toBe('ready'));
    let created;
    await act(async () => {
      created = await result.current.createLocation('Paint shop');
    });
    expect(created).toMatchObject({ name: 'Paint shop' });
    expect(result.current.locations.map((location) => location.name)).toContain('Paint shop');
    const loads = state.loads;
    await act(async () => {
      await expect(result.current.renameLocation(REPAIR.id, 'Bench')).rejects.toMatchObject({ code: 'BUILTIN_LOCATION' });
    });
    expect(state.loads).toBe(loads);
  });

  it.each([
    { title: 'out of the store into a location', source: INVENTORY_ENDPOINT, destination: REPAIR.id, quantity: 4, available: 14, atRepair: 6 },
    { title: 'from a location back into the store', source: REPAIR.id, destination: INVENTORY_ENDPOINT, quantity: 2, available: 20, atRepair: 0 },
  ])('puts a move $title in place: its balances read again, its stock moved, the lists not read again', async ({ source, destination, quantity, available, atRepair }) => {
    const { service, state } = fixedService();
    const moved = { ...MOVEMENT, id: 'mv-2', source, destination, quantity };
    service.move = async () => {
      state.balances = [aBalance('QMH-1042', REPAIR.id, atRepair), aBalance('QMH-1042', WARRANTY.id, 3), aBalance('QMH-0884', WARRANTY.id, 0)];
      return moved;
    };
    const { result } = renderHook(() => useTransit(), { wrapper: wrapperWith(service) });
    await waitFor(() => expect(result.current.status).toBe('ready'));
    const loads = state.loads;
    await act(async () => {
      await result.current.move({ tenant_inventory_id: 'QMH-1042', source, destination, quantity });
    });
    expect(result.current.movements.map((movement) => movement.id)).toEqual(['mv-2', 'mv-1']);
    expect(result.current.quantityAt('QMH-1042', REPAIR.id)).toBe(atRepair);
    expect(result.current.product('QMH-1042')?.available).toBe(available);
    expect([state.loads, state.balanceReads]).toEqual([loads, ['all', 'QMH-1042']]);
  });

  it('keeps the last good data when a reload fails, with the error’s message', async () => {
    const { service, state } = fixedService();
    const { result } = renderHook(() => useTransit(), { wrapper: wrapperWith(service) });
    await waitFor(() => expect(result.current.status).toBe('ready'));
    state.failLoads = true;
    await act(() => result.current.refresh());
    expect([result.current.status, result.current.error, result.current.locations.length]).toEqual(['error', 'Transit service is unreachable. Try again.', 3]);
  });

  it('uses the local demo service when given none', async () => {
    const { result } = renderHook(() => useTransit(), { wrapper: wrapperWith() });
    await waitFor(() => expect(result.current.status).toBe('ready'));
    expect(result.current.locations[0]).toMatchObject({ id: 'loc-repair', name: 'Repair' });
    expect(result.current.inTransitFor('QMH-1042')).toBe(2);
  });
});
