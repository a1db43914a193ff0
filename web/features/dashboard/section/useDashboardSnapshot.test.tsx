import { act, render, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SessionDataProvider } from '../../../core/data/SessionDataProvider';
import { useSharedLists, type SharedLists } from '../../../core/data/useSharedLists';
import { DEMO_STORES } from '../../../core/session/demoStores';
import { StoreContext, type StoreContextValue } from '../../../core/session/storeContextValue';
import { INVOICE_LIST, type Invoice } from '../../invoices/index';
import { LocalActivityFeed } from '../api/LocalActivityFeed';
import { useDashboardSnapshot } from './useDashboardSnapshot';

type Shown = ReturnType<typeof useDashboardSnapshot>;
let shown: Shown;
let lists: SharedLists;

function Dashboard() {
  shown = useDashboardSnapshot();
  lists = useSharedLists();
  return null;
}

const STORE = { currentStore: DEMO_STORES[0] } as StoreContextValue;

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('the dashboard over the session’s lists', () => {
  it('shows a change put in the session’s invoice list at once, reading nothing again', async () => {
    const reads = vi.spyOn(LocalActivityFeed.prototype, 'readActivity');
    render(
      <StoreContext.Provider value={STORE}>
        <SessionDataProvider>
          <Dashboard />
        </SessionDataProvider>
      </StoreContext.Provider>,
    );
    await waitFor(() => expect(shown.ready).toBe(true));
    const [first] = shown.snapshot.invoices;
    expect(first.financialStatus).not.toBe('Cancelled');

    act(() => lists.change<Invoice[]>(INVOICE_LIST, (rows) => rows.map((row) => (row.id === first.id ? { ...row, status: 'Cancelled' } : row))));

    expect(shown.snapshot.invoices.find((row) => row.id === first.id)?.financialStatus).toBe('Cancelled');
    expect(reads).toHaveBeenCalledTimes(1);
  });
});
