import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useInvoiceList, type Invoice } from '../../invoices/index';

export type StoreInvoices = { status: 'loading' | 'error'; invoices: Invoice[] } | { status: 'ready'; invoices: Invoice[] };

const NO_INVOICES: Invoice[] = [];
const errorText = () => translate('customers', 'drawer.invoicesFailed');

/** The current store's invoices for the drawer, from the session's list; a failure shows only there, and a retry shows as loading. */
export function useStoreInvoices(): StoreInvoices & { reload: () => void } {
  const { status, data, reading, refresh } = useInvoiceList(errorText);
  const reload = useCallback(() => void refresh(), [refresh]);
  if (reading && status !== 'ready') return { status: 'loading', invoices: NO_INVOICES, reload };
  return status === 'ready' ? { status, invoices: data, reload } : { status: 'error', invoices: NO_INVOICES, reload };
}
