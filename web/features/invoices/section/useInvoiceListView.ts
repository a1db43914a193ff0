import { useCallback, useMemo, useState } from 'react';
import type { Invoice } from '../model/Invoice';
import { DEFAULT_INVOICE_FILTERS, type InvoiceFilters } from '../rules/InvoiceFilters';
import { invoiceKpis } from '../rules/invoiceKpis';
import { filteredInvoices, invoicePage, shownForStatus } from './invoiceListView';

/** The filters and page of the invoice list, and what they show of the loaded invoices. */
export function useInvoiceListView(invoices: readonly Invoice[]) {
  const [filters, setFilters] = useState<InvoiceFilters>(DEFAULT_INVOICE_FILTERS);
  const [requestedPage, setPage] = useState(1);

  // A tab click only picks from the filtered list; the filtering and counting run when the other filters change.
  const { query, period, due, representativeId, sort, status } = filters;
  const view = useMemo(
    () => filteredInvoices(invoices, { query, period, due, representativeId, sort, status: 'All' }),
    [invoices, query, period, due, representativeId, sort],
  );
  const shown = useMemo(() => shownForStatus(view.filtered, status), [view.filtered, status]);
  const kpis = useMemo(() => invoiceKpis(invoices), [invoices]);
  const page = invoicePage(shown, requestedPage);

  const changeFilters = useCallback((change: Partial<InvoiceFilters>) => {
    setFilters((current) => ({ ...current, ...change }));
    setPage(1);
  }, []);
  const clearFilters = () => changeFilters(DEFAULT_INVOICE_FILTERS);

  return { filters, changeFilters, clearFilters, counts: view.counts, shown, kpis, page, setPage };
}
