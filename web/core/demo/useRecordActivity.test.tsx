import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiSessionProvider } from '../session/ApiSessionContext';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import { StoreProvider } from '../session/StoreProvider';
import { useStore } from '../session/useStore';
import { WorkspaceStore } from './WorkspaceStore';
import { useRecordActivity } from './useRecordActivity';

function renderRecord(session: InventoryHostApi | null) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApiSessionProvider value={session}>
      <StoreProvider>{children}</StoreProvider>
    </ApiSessionProvider>
  );
  return renderHook(() => ({ record: useRecordActivity(), storeId: useStore().currentStore.id }), { wrapper });
}

const activityOf = (storeId: string) => new WorkspaceStore(storeId).read().activity as Array<Record<string, string>> | undefined;

describe('useRecordActivity', () => {
  beforeEach(() => {
    localStorage.clear();
    vi.useFakeTimers({ now: new Date(2024, 4, 2, 15, 7), toFake: ['Date'] });
  });
  afterEach(() => vi.useRealTimers());

  it('puts the newest row first in the demo store and keeps 50', () => {
    const { result } = renderRecord(null);
    act(() => {
      for (let n = 1; n <= 51; n += 1) result.current.record('Product added', `SKU-${n}`);
      result.current.record('Units received', 'SKU-X', 'Pending');
    });
    const rows = activityOf(result.current.storeId) ?? [];
    expect(rows).toHaveLength(50);
    expect(rows[0]).toMatchObject({ time: '3:07 PM', activity: 'Units received', reference: 'SKU-X', status: 'Pending' });
    expect(rows[0].user).not.toBe('');
    expect(rows[1]).toMatchObject({ reference: 'SKU-51', status: 'Completed' });
  });

  it('writes nothing with an API session', () => {
    const { result } = renderRecord({} as InventoryHostApi);
    act(() => result.current.record('Product deleted', 'SKU-1'));
    expect(activityOf(result.current.storeId)).toBeUndefined();
  });
});
