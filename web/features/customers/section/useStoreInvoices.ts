import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import type { InvoicesService, Invoice } from '../../invoices/index';

export type StoreInvoices = { status: 'loading' | 'error'; invoices: Invoice[] } | { status: 'ready'; invoices: Invoice[] };

const NO_INVOICES: Invoice[] = [];
const errorText = () => translate('customers', 'drawer.invoicesFailed');

/** The current store's invoices for the drawer; a failure shows only there, and a retry shows as loading. */
export function useStoreInvoices(service: InvoicesService): StoreInvoices & { reload: () => void } {
  const load = useCallback(() => service.list(), [service]);
  const { status, data, reading, refresh } = useSectionData({ load, empty: NO_INVOICES, errorText });
  const reload = useCallback(() => void refresh(), [refresh]);
  if (reading) return { status: 'loading', invoices: NO_INVOICES, reload };
  return status === 'ready' ? { status, invoices: data, reload } : { status: 'error', invoices: NO_INVOICES, reload };
}
