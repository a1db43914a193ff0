import { useCallback, useEffect, useRef, useState } from 'react';
import type { InvoicesService, Invoice } from '../../invoices/index';

export type StoreInvoices = { status: 'loading' | 'error'; invoices: Invoice[] } | { status: 'ready'; invoices: Invoice[] };

/** The current store's invoices for the drawer; a failure shows only there. */
export function useStoreInvoices(service: InvoicesService): StoreInvoices & { reload: () => void } {
  const [state, setState] = useState<StoreInvoices>({ status: 'loading', invoices: [] });
  const latest = useRef(0);
  const reload = useCallback(() => {
    const load = ++latest.current;
    setState({ status: 'loading', invoices: [] });
    service.list().then(
      (invoices) => load === latest.current && setState({ status: 'ready', invoices }),
      () => load === latest.current && setState({ status: 'error', invoices: [] }),
    );
  }, [service]);
  useEffect(() => {
    reload();
    return () => {
      latest.current += 1;
    };
  }, [reload]);
  return { ...state, reload };
}
