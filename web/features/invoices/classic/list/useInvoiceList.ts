import { useCallback, useEffect, useRef, useState } from 'react';
import { classicRequest } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { errorText } from '../../../../core/classic/errorText';
import type { InvoiceListResponse, InvoiceRecord } from '../model/InvoiceRecord';
import {
  cursorText,
  FIRST_INVOICE_PAGE,
  invoiceListQuery,
  nextInvoicePage,
  NO_FILTERS,
  previousInvoicePage,
  type InvoiceListFilters,
} from './invoiceListModel';

const RESET_DELAY_MS = 250;

/** The older list's rows, filters and cursor paging; a filter change goes back to the first page after 250 ms. */
export function useInvoiceList() {
  const [invoices, setInvoices] = useState<InvoiceRecord[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [filters, setFilters] = useState<InvoiceListFilters>(NO_FILTERS);
  const [paging, setPaging] = useState(FIRST_INVOICE_PAGE);
  const firstRender = useRef(true);
  // Answers may come back out of order (the whole list after a search sent later): only the latest request's counts.
  const latestRequest = useRef(0);
  const cursor = paging.cursors[paging.pageIndex] ?? null;

  const load = useCallback(async () => {
    const request = ++latestRequest.current;
    const isLatest = () => request === latestRequest.current;
    setLoading(true);
    setError(null);
    try {
      const answer = await classicRequest<InvoiceListResponse>(API_ENDPOINTS.invoices.list, {
        params: invoiceListQuery(filters, cursor),
      });
      if (!isLatest()) return;
      setInvoices(answer.invoices ?? []);
      setPaging((state) => ({ ...state, nextCursor: cursorText(answer.last_key) }));
    } catch (failure) {
      if (!isLatest()) return;
      setError(errorText(failure, 'Failed to fetch invoices'));
      setPaging((state) => ({ ...state, nextCursor: null }));
    }
    setLoading(false);
  }, [filters, cursor]);

  useEffect(() => {
    void load();
  }, [load, paging.pageIndex, paging.cursors]);

  useEffect(() => {
    if (firstRender.current) {
      firstRender.current = false;
      return undefined;
    }
    const timer = setTimeout(() => setPaging(FIRST_INVOICE_PAGE), RESET_DELAY_MS);
    return () => clearTimeout(timer);
  }, [filters]);

  return {
    invoices,
    loading,
    error,
    filters,
    setFilter: (change: Partial<InvoiceListFilters>) => setFilters((state) => ({ ...state, ...change })),
    pageIndex: paging.pageIndex,
    hasNext: paging.nextCursor !== null,
    next: () => setPaging(nextInvoicePage),
    previous: () => setPaging(previousInvoicePage),
  };
}
