import { useCallback, useMemo, useRef } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useBusinessName } from '../../../core/session/useBusinessName';
import { useStore } from '../../../core/session/useStore';
import type { Customer } from '../../customers/index';
import type { Representative } from '../../representatives/index';
import type { ReturnRecord } from '../../returns/index';
import type { WaiverRecord } from '../../waivers/index';
import { createInvoicesService } from '../api/createInvoicesService';
import { InvoiceError } from '../api/InvoiceError';
import type { InvoicesService } from '../api/InvoicesService';
import { renderInvoiceDocument } from '../document/renderInvoiceDocument';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { InvoiceUpdate } from '../model/InvoiceUpdate';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceText } from '../rules/invoiceText';
import { emailInvoiceWithPdf } from './emailInvoiceWithPdf';
import type { InvoiceFormService } from '../form/InvoiceFormService';
import { invoiceFormService } from './invoiceFormService';
import { createInvoiceSideSources } from './invoiceSideSources';

export type SideList = 'representatives' | 'returns' | 'waivers';

interface Lists {
  invoices: Invoice[];
  representatives: Representative[];
  returns: ReturnRecord[];
  waivers: WaiverRecord[];
  customers: Customer[];
  unavailable: ReadonlySet<SideList>;
}

const EMPTY: Lists = { invoices: [], representatives: [], returns: [], waivers: [], customers: [], unavailable: new Set() };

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

/** A side list that fails empties it and marks it unavailable; the customers list fails silently. */
async function loadSide<T>(load: () => Promise<T[]>, name: SideList | null, unavailable: Set<SideList>): Promise<T[]> {
  try {
    return await load();
  } catch {
    if (name) unavailable.add(name);
    return [];
  }
}

const errorText = (failure: unknown) => (failure instanceof InvoiceError ? failure.message : invoiceText('page.loadError'));

/** The store's invoices with the lists they link to; every write is followed by a reload of them all. */
export function useInvoicesData(): InvoicesData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const business = useBusinessName();
  const service = useMemo(() => createInvoicesService(currentStore, session), [currentStore, session]);
  const sides = useMemo(() => createInvoiceSideSources(currentStore, session), [currentStore, session]);

  const load = useCallback(async (): Promise<Lists> => {
    const unavailable = new Set<SideList>();
    const [invoices, representatives, returns, waivers, customers] = await Promise.all([
      service.list().then(
        (rows) => ({ rows }),
        (failure: unknown) => ({ failure }),
      ),
      loadSide(sides.representatives, 'representatives', unavailable),
      loadSide(sides.returns, 'returns', unavailable),
      loadSide(sides.waivers, 'waivers', unavailable),
      loadSide(sides.customers, null, unavailable),
    ]);
    if ('failure' in invoices) throw invoices.failure;
    return { invoices: invoices.rows, representatives, returns, waivers, customers, unavailable };
  }, [service, sides]);
  const { status, error, data: lists, refresh, afterWrite } = useSectionData({ load, empty: EMPTY, errorText });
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
        await refresh().catch(() => undefined);
      }
    },
    [service, renderForEmail, refresh],
  );

  return useMemo(() => {
    const names = new Map(lists.representatives.map((rep) => [rep.id, rep.name]));
    const customers = new Map(lists.customers.map((customer) => [customer.id, customer]));
    return {
      ...lists,
      status,
      error,
      service,
      formService: invoiceFormService(service, refresh),
      representativeName: (id) => (id ? (names.get(id) ?? null) : null),
      customerOf: (invoice) => (invoice.customerId ? customers.get(invoice.customerId) : undefined),
      refresh,
      transition: (invoice, target) => afterWrite(service.transition(invoice.id, target)),
      update: (invoice, changes) => afterWrite(service.update(invoice.id, changes)),
      recordPayment: (invoice, payment, key) => afterWrite(service.recordPayment(invoice.id, payment, key)),
      remove: (invoice) => afterWrite(service.remove(invoice.id)),
      sendEmail: (invoice) => emailTarget(invoice),
      emailById: (id) => emailTarget(id),
    };
  }, [lists, status, error, service, refresh, afterWrite, emailTarget]);
}
