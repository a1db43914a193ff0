import { useCallback, useMemo, useRef } from 'react';
import { byId, indexBy } from '../../../core/data/indexBy';
import { withoutRecord } from '../../../core/data/recordsById';
import { usePutInPlace } from '../../../core/data/usePutInPlace';
import { useSharedLists } from '../../../core/data/useSharedLists';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import { useCustomerList, type Customer } from '../../customers/index';
import { CATALOGUE_LIST } from '../../inventory/index';
import { REPRESENTATIVE_ACTIVITY, useRepresentativeList, type Representative } from '../../representatives/index';
import { useReturnList, type ReturnRecord } from '../../returns/index';
import { useWaiverList, type WaiverRecord } from '../../waivers/index';
import { createInvoicesService } from '../api/createInvoicesService';
import { InvoiceError } from '../api/InvoiceError';
import type { InvoicesService } from '../api/InvoicesService';
import { renderInvoiceDocument } from '../document/renderInvoiceDocument';
import { useInvoiceList } from '../list/useInvoiceList';
import { WORKSPACE_INVOICE_ACTIVITY } from '../list/workspaceInvoiceActivity';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceText } from '../rules/invoiceText';
import { emailInvoiceWithPdf } from './emailInvoiceWithPdf';
import type { InvoiceFormService } from '../form/InvoiceFormService';
import { invoiceFormService } from './invoiceFormService';

export type SideList = 'representatives' | 'returns' | 'waivers';

interface Lists {
  invoices: Invoice[];
  representatives: Representative[];
  returns: ReturnRecord[];
  waivers: WaiverRecord[];
  customers: Customer[];
  unavailable: ReadonlySet<SideList>;
}

export interface InvoicesData extends Omit<Lists, 'customers'> {
  status: SectionDataStatus;
  error: string | null;
  service: InvoicesService;
  formService: InvoiceFormService;
  representativeName: (id: string | null | undefined) => string | null;
  customerOf: (invoice: Invoice) => Customer | undefined;
  refresh: () => Promise<void>;
  transition: (invoice: Invoice, status: InvoiceStatus) => Promise<Invoice>;
  update: (invoice: Invoice, changes: InvoiceUpdate) => Promise<Invoice>;
  recordPayment: (invoice: Invoice, payment: PaymentInput, idempotencyKey: string) => Promise<Invoice>;
  remove: (invoice: Invoice) => Promise<void>;
  sendEmail: (invoice: Invoice) => Promise<void>;
  emailById: (id: string) => Promise<void>;
}

const errorText = (failure: unknown) => (failure instanceof InvoiceError ? failure.message : invoiceText('page.loadError'));
// A side list that fails only empties itself and is marked unavailable; its text is never shown.
const sideErrorText = () => '';

/** The side lists that failed, by name; the customers list fails silently. */
function unavailableOf(sides: Record<SideList, { status: SectionDataStatus }>): ReadonlySet<SideList> {
  return new Set((Object.keys(sides) as SideList[]).filter((name) => sides[name].status === 'error'));
}

/**
 * The store's invoices with the lists they link to, from the session's lists. A write puts the invoice it
 * answered in place; the stock it may have moved is read again where it is next shown.
 */
export function useInvoicesData(): InvoicesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const business = useBusinessName();
  const service = useMemo(() => createInvoicesService(currentStore, session), [currentStore, session]);
  const invoiceList = useInvoiceList(errorText);
  const representativeList = useRepresentativeList(sideErrorText);
  const returnList = useReturnList(sideErrorText);
  const waiverList = useWaiverList(sideErrorText);
  const customerList = useCustomerList(sideErrorText);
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
      returns: returnList.status === 'error' ? [] : returnList.data,
      waivers: waiverList.status === 'error' ? [] : waiverList.data,
      customers: customerList.status === 'error' ? [] : customerList.data,
      unavailable,
    }),
    [invoiceList.data, representativeList, returnList, waiverList, customerList, unavailable],
  );

  const { refresh: refreshInvoices, update: updateInvoices } = invoiceList;
  const { refresh: refreshRepresentatives } = representativeList;
  const { refresh: refreshReturns } = returnList;
  const { refresh: refreshWaivers } = waiverList;
  const { refresh: refreshCustomers } = customerList;
  const refresh = useCallback(async () => {
    await Promise.all([refreshInvoices(), refreshRepresentatives(), refreshReturns(), refreshWaivers(), refreshCustomers()]);
  }, [refreshInvoices, refreshRepresentatives, refreshReturns, refreshWaivers, refreshCustomers]);
  // Every invoice write changes the workspace's invoice activity, and with it the representatives' sales.
  const markSalesStale = useCallback(() => {
    shared.markStale(WORKSPACE_INVOICE_ACTIVITY);
    shared.markStale(REPRESENTATIVE_ACTIVITY);
  }, [shared]);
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
  }, [lists, status, error, service, refresh, refreshAfterSave, putInPlace, removeInPlace, emailTarget]);
}
