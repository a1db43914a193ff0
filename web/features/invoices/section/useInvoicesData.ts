import { useCallback, useMemo, useRef } from 'react';
import { byId, indexBy } from '../../../core/data/indexBy';
import { withoutRecord } from '../../../core/data/recordsById';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import { useSharedLists } from '../../../core/data/useSharedLists';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import { CATALOGUE_LIST } from '../../inventory/index';
import { createInvoicesService } from '../api/createInvoicesService';
import { InvoiceError } from '../api/InvoiceError';
import type { InvoicesService } from '../api/InvoicesService';
import { renderInvoiceDocument } from '../document/renderInvoiceDocument';
import { useInvoiceList } from '../list/useInvoiceList';
import { WORKSPACE_INVOICE_ACTIVITY } from '../list/workspaceInvoiceActivity';
import type { Invoice } from '../model/Invoice';
import type { InvoiceCustomer, InvoiceCustomerDirectory } from '../model/InvoiceCustomer';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceText } from '../rules/invoiceText';
import { emailInvoiceWithPdf } from './emailInvoiceWithPdf';
import type { InvoiceFormService } from '../form/InvoiceFormService';
import type { InvoiceLinks } from './InvoiceLinks';
import { invoiceFormService } from './invoiceFormService';

export type SideList = 'representatives' | 'returns' | 'waivers';

interface Lists {
  invoices: Invoice[];
  representatives: readonly InvoiceRepresentative[];
  customers: readonly InvoiceCustomer[];
  unavailable: ReadonlySet<SideList>;
}

export interface InvoicesData extends Omit<Lists, 'customers'> {
  returns: InvoiceLinks['returns'];
  waivers: InvoiceLinks['waivers'];
  customerDirectory: InvoiceCustomerDirectory;
  status: SectionDataStatus;
  error: string | null;
  service: InvoicesService;
  formService: InvoiceFormService;
  representativeName: (id: string | null | undefined) => string | null;
  customerOf: (invoice: Invoice) => InvoiceCustomer | undefined;
  refresh: () => Promise<void>;
  transition: (invoice: Invoice, status: InvoiceStatus) => Promise<Invoice>;
  update: (invoice: Invoice, changes: InvoiceUpdate) => Promise<Invoice>;
  recordPayment: (invoice: Invoice, payment: PaymentInput, idempotencyKey: string) => Promise<Invoice>;
  remove: (invoice: Invoice) => Promise<void>;
  sendEmail: (invoice: Invoice) => Promise<void>;
  emailById: (id: string) => Promise<void>;
}

const errorText = (failure: unknown) => (failure instanceof InvoiceError ? failure.message : invoiceText('page.loadError'));

/** The side lists that failed, by name; the customers list fails silently. A side list that fails only empties itself. */
function unavailableOf(sides: Record<SideList, { status: SectionDataStatus }>): ReadonlySet<SideList> {
  return new Set((Object.keys(sides) as SideList[]).filter((name) => sides[name].status === 'error'));
}

/**
 * The store's invoices with the lists they link to, from the session's lists. A write puts the invoice it
 * answered in place; the stock it may have moved is read again where it is next shown.
 */
export function useInvoicesData(links: InvoiceLinks): InvoicesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const business = useBusinessName();
  const service = useMemo(() => createInvoicesService(currentStore, session), [currentStore, session]);
  const invoiceList = useInvoiceList(errorText);
  const { representatives: representativeList, returns: returnList, waivers: waiverList, customers: customerList, customerDirectory, derivedLists } = links;
  const shared = useSharedLists();
  const { status, error } = invoiceList;

  const unavailable = useMemo(
    () => unavailableOf({ representatives: representativeList, returns: returnList, waivers: waiverList }),
    [representativeList, returnList, waiverList],
  );
  const lists = useMemo<Lists>(
    () => ({
      invoices: invoiceList.data,
      representatives: representativeList.status === 'error' ? [] : representativeList.data,
      customers: customerList.status === 'error' ? [] : customerList.data,
      unavailable,
    }),
    [invoiceList.data, representativeList, customerList, unavailable],
  );

  const { refresh: refreshInvoices, update: updateInvoices } = invoiceList;
  const { refresh: refreshRepresentatives } = representativeList;
  const { refresh: refreshReturns } = returnList;
  const { refresh: refreshWaivers } = waiverList;
  const { refresh: refreshCustomers } = customerList;
  const refresh = useCallback(async () => {
    await Promise.all([refreshInvoices(), refreshRepresentatives(), refreshReturns(), refreshWaivers(), refreshCustomers()]);
  }, [refreshInvoices, refreshRepresentatives, refreshReturns, refreshWaivers, refreshCustomers]);
  // Every invoice write changes the workspace's invoice activity, and with it what is worked out from it.
  const markSalesStale = useCallback(() => {
    shared.markStale(WORKSPACE_INVOICE_ACTIVITY);
    for (const name of derivedLists) shared.markStale(name);
  }, [shared, derivedLists]);
  // A new invoice or a saved draft is read with the list; the stock it took is read where it is next shown.
  const refreshAfterSave = useCallback(async () => {
    shared.markStale(CATALOGUE_LIST);
    markSalesStale();
    await refreshInvoices();
  }, [shared, markSalesStale, refreshInvoices]);
  const put = usePutInPlace(updateInvoices);
  // Only a status step (issuing, cancelling) moves stock.
  const putInPlace = useCallback(
    async (write: Promise<Invoice>, movesStock = false) => {
      const invoice = await put(write);
      markSalesStale();
      if (movesStock) shared.markStale(CATALOGUE_LIST);
      return invoice;
    },
    [put, shared, markSalesStale],
  );
  const removeInPlace = useCallback(
    async (invoice: Invoice) => {
      await service.remove(invoice.id);
      updateInvoices((rows) => withoutRecord(rows, invoice.id));
    },
    [service, updateInvoices],
  );
  const listsRef = useRef(lists);
  listsRef.current = lists;

  const renderForEmail = useCallback(
    (invoice: Invoice) =>
      renderInvoiceDocument({
        invoice,
        store: { ...currentStore, business },
        representative: listsRef.current.representatives.find((rep) => rep.id === invoice.representativeId)?.name ?? null,
        variant: 'invoice',
      }),
    [currentStore, business],
  );

  const emailTarget = useCallback(
    async (target: Invoice | string) => {
      try {
        await emailInvoiceWithPdf({ service, target, current: listsRef.current.invoices, render: renderForEmail });
      } finally {
        await refreshInvoices().catch(() => undefined);
      }
    },
    [service, renderForEmail, refreshInvoices],
  );

  return useMemo(() => {
    const representatives = indexBy(lists.representatives, byId);
    const customers = indexBy(lists.customers, byId);
    return {
      ...lists,
      returns: returnList,
      waivers: waiverList,
      customerDirectory,
      status,
      error,
      service,
      formService: invoiceFormService(service, refreshAfterSave),
      representativeName: (id) => (id ? (representatives.get(id)?.name ?? null) : null),
      customerOf: (invoice) => (invoice.customerId ? customers.get(invoice.customerId) : undefined),
      refresh,
      transition: (invoice, target) => putInPlace(service.transition(invoice.id, target), true),
      update: (invoice, changes) => putInPlace(service.update(invoice.id, changes)),
      recordPayment: (invoice, payment, key) => putInPlace(service.recordPayment(invoice.id, payment, key)),
      remove: removeInPlace,
      sendEmail: (invoice) => emailTarget(invoice),
      emailById: (id) => emailTarget(id),
    };
  }, [lists, returnList, waiverList, customerDirectory, status, error, service, refresh, refreshAfterSave, putInPlace, removeInPlace, emailTarget]);
}
