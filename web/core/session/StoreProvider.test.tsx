import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it } from 'vitest';
import { ApiSessionProvider } from './ApiSessionContext';
import type { InventoryHostApi } from './InventoryHostApi';
import type { Location } from './Location';
import { StoreProvider } from './StoreProvider';
import { useStore } from './useStore';

const A: Location = { id: 'loc-a', name: 'Alder Street', city: 'Portland', state: 'ME', is_primary: false };
const B: Location = { id: 'loc-b', name: 'Birch Road', city: 'Bangor', state: 'ME', is_primary: true };
const C: Location = { id: 'loc-c', name: 'Cedar Mall', is_primary: false };

/** A session whose location calls wait until the test answers them, in any order. */
function pendingSession() {
  const calls: { resolve: (value: unknown) => void; reject: (error: unknown) => void }[] = [];
  const session: InventoryHostApi = {
    tenantId: 'ws',
    accessToken: null,
    request: (path) => {
      expect(path).toBe('/api/v1/locations');
      return new Promise((resolve, reject) => calls.push({ resolve, reject }));
    },
  };
  return { session, calls };
}

function renderStore(session: InventoryHostApi | null) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApiSessionProvider value={session}>
      <StoreProvider>{children}</StoreProvider>
    </ApiSessionProvider>
  );
  return renderHook(() => useStore(), { wrapper });
}

async function loadedWith(answer: unknown, session = pendingSession()) {
  const view = renderStore(session.session);
  await act(async () => session.calls[0].resolve(answer));
  return { ...view, ...session };
}

beforeEach(() => localStorage.clear());

describe('StoreProvider with a session', () => {
  it.each<{ title: string; answer: unknown; remembered?: string; ids: string[]; current: string }>([
    { title: 'an empty list gives the one fallback store', answer: [], ids: ['primary'], current: 'primary' },
    { title: 'an answer that is not a list counts as empty', answer: { items: [A] }, ids: ['primary'], current: 'primary' },
    { title: 'nothing remembered: the primary location', answer: [A, B], ids: ['loc-a', 'loc-b'], current: 'loc-b' },
    { title: 'the remembered location wins', answer: [A, B], remembered: 'loc-a', ids: ['loc-a', 'loc-b'], current: 'loc-a' },
    { title: 'a remembered id no longer listed falls back to the primary', answer: [A, B], remembered: 'gone', ids: ['loc-a', 'loc-b'], current: 'loc-b' },
    { title: 'no primary at all: the first', answer: [C, A], remembered: 'gone', ids: ['loc-c', 'loc-a'], current: 'loc-c' },
    { title: 'the demo key is not read with a session', answer: [A, B], ids: ['loc-a', 'loc-b'], current: 'loc-b' },
  ])('$title', async ({ answer, remembered, ids, current }) => {
    // The demo key names a listed, non-primary location: it must not steer the session's choice.
    localStorage.setItem('qmh_current_store', 'loc-a');
    if (remembered) localStorage.setItem('qmh_current_location', remembered);
    const { result } = await loadedWith(answer);
    expect(result.current.stores.map((store) => store.id)).toEqual(ids);
    expect(result.current.currentStore.id).toBe(current);
    expect(result.current).toMatchObject({ loading: false, error: false });
  });

  it('shows the fallback store while loading and remembers a choice under the session key only', async () => {
    const pending = pendingSession();
    const { result } = renderStore(pending.session);
    expect(result.current).toMatchObject({ loading: true, error: false });
    expect(result.current.stores.map((store) => store.id)).toEqual(['primary']);
    await act(async () => pending.calls[0].resolve([A, B]));
    act(() => result.current.setCurrentStoreId('loc-a'));
    expect(result.current.currentStore.id).toBe('loc-a');
    expect(localStorage.getItem('qmh_current_location')).toBe('loc-a');
    expect(localStorage.getItem('qmh_current_store')).toBeNull();
  });

  it('reports a first failure, and a reload that succeeds clears it', async () => {
    const pending = pendingSession();
    const { result } = renderStore(pending.session);
    await act(async () => pending.calls[0].reject(new Error('down')));
    expect(result.current).toMatchObject({ loading: false, error: true });
    act(() => result.current.reload());
    expect(result.current).toMatchObject({ loading: true, error: false });
    await act(async () => pending.calls[1].resolve([A]));
    expect(result.current).toMatchObject({ loading: false, error: false });
    expect(result.current.currentStore.id).toBe('loc-a');
  });

  it('keeps the list it has when a later reload fails, and reports nothing', async () => {
    const { result, calls } = await loadedWith([A, B]);
    act(() => result.current.reload());
    await act(async () => calls[1].reject(new Error('down')));
    expect(result.current.stores.map((store) => store.id)).toEqual(['loc-a', 'loc-b']);
    expect(result.current).toMatchObject({ loading: false, error: false });
  });

  it('drops the answer of a request a newer one replaced, whichever answers first', async () => {
    const { result, calls } = await loadedWith([A]);
    act(() => result.current.reload());
    act(() => result.current.reload());
    await act(async () => calls[2].resolve([B, C]));
    await act(async () => calls[1].resolve([C]));
    expect(result.current.stores.map((store) => store.id)).toEqual(['loc-b', 'loc-c']);
  });

  it('keeps working when storage cannot be used', async () => {
    const getItem = Storage.prototype.getItem;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.getItem = () => {
      throw new Error('blocked');
    };
    Storage.prototype.setItem = () => {
      throw new Error('blocked');
    };
    try {
      const { result } = await loadedWith([A, B]);
      expect(result.current.currentStore.id).toBe('loc-b');
      act(() => result.current.setCurrentStoreId('loc-a'));
      expect(result.current.currentStore.id).toBe('loc-a');
    } finally {
      Storage.prototype.getItem = getItem;
      Storage.prototype.setItem = setItem;
    }
  });
});

describe('StoreProvider without a session', () => {
  it('offers the demo stores at once and remembers under the demo key only', async () => {
    localStorage.setItem('qmh_current_location', 'express');
    const { result } = renderStore(null);
    expect(result.current.stores.map((store) => store.id)).toEqual(['main', 'north', 'express']);
    expect(result.current).toMatchObject({ loading: false, error: false });
    expect(result.current.currentStore.id).toBe('main');
    act(() => result.current.setCurrentStoreId('north'));
    expect(localStorage.getItem('qmh_current_store')).toBe('north');
    expect(localStorage.getItem('qmh_current_location')).toBe('express');
  });

  it('starts on the remembered demo store', async () => {
    localStorage.setItem('qmh_current_store', 'express');
    const { result } = renderStore(null);
    await waitFor(() => expect(result.current.currentStore.id).toBe('express'));
  });
});

describe('useStore', () => {
  it('fails outside its provider', () => {
    expect(() => renderHook(() => useStore())).toThrow('useStore must be used inside StoreProvider');
  });
});
