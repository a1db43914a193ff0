import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { apiRequest } from '../../../../core/api/apiRequest';
import { aClassicInvoice } from '../testing/aClassicInvoice';
import { useInvoiceList } from './useInvoiceList';

vi.mock('../../../../core/api/apiRequest', () => ({ apiRequest: vi.fn() }));

interface Pending {
  search: string | undefined;
  answer: (invoices: ReturnType<typeof aClassicInvoice>[]) => void;
  fail: (failure: Error) => void;
}

/** Holds each list request open until the test answers it, so answers can arrive in any order. */
function heldRequests() {
  const pending: Pending[] = [];
  vi.mocked(apiRequest).mockImplementation(
    (_path, options) =>
      new Promise((resolve, reject) => {
        pending.push({
          search: (options?.params as { search?: string } | undefined)?.search,
          answer: (invoices) => resolve({ invoices }),
          fail: reject,
        });
      }),
  );
  return pending;
}

const whole = Array.from({ length: 50 }, (_, index) => aClassicInvoice({ id: `inv-${index}`, invoice_number: `INV-${index}` }));
const searched = [aClassicInvoice({ id: 'inv-paid', invoice_number: 'INV-PAID' })];

afterEach(() => vi.mocked(apiRequest).mockReset());

describe('useInvoiceList with answers out of order', () => {
  it('keeps the searched rows when the whole list answers after the search', async () => {
    const pending = heldRequests();
    const { result } = renderHook(() => useInvoiceList());
    await waitFor(() => expect(pending).toHaveLength(1));
    act(() => result.current.setFilter({ search: 'INV-PAID' }));
    await waitFor(() => expect(pending.some((request) => request.search === 'INV-PAID')).toBe(true));

    const search = pending.filter((request) => request.search === 'INV-PAID');
    await act(async () => search.forEach((request) => request.answer(searched)));
    await act(async () => pending[0].answer(whole));

    expect(result.current.invoices.map((invoice) => invoice.invoice_number)).toEqual(['INV-PAID']);
    expect(result.current.loading).toBe(false);
  });

  it('shows no error of a request that a later one replaced', async () => {
    const pending = heldRequests();
    const { result } = renderHook(() => useInvoiceList());
    await waitFor(() => expect(pending).toHaveLength(1));
    act(() => result.current.setFilter({ search: 'INV-PAID' }));
    await waitFor(() => expect(pending.some((request) => request.search === 'INV-PAID')).toBe(true));

    await act(async () => pending.filter((request) => request.search === 'INV-PAID').forEach((request) => request.answer(searched)));
    await act(async () => pending[0].fail(new Error('late failure')));

    expect(result.current.error).toBeNull();
    expect(result.current.invoices).toHaveLength(1);
  });
});
