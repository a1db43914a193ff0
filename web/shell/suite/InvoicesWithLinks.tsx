import { useMemo } from 'react';
import { currentLanguage } from '../../core/i18n/moduleLanguage';
import type { SectionData } from '../../core/section/SectionData';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { createCustomersService, findCustomerByEmail, useCustomerList } from '../../features/customers/index';
import type { Invoice } from '../../features/invoices/index';
import type { InvoiceLinks, LinkedRecord, LinkedRecords } from '../../features/invoices/section/InvoiceLinks';
import { InvoicesSection, type InvoicesSectionProps } from '../../features/invoices/section/InvoicesSection';
import { REPRESENTATIVE_SALES, useRepresentativeList } from '../../features/representatives/index';
import { eligibleReturnUnits, isReturnableInvoice, linkedReturnSummary, returnsForInvoice, useReturnList, type ReturnRecord } from '../../features/returns/index';
import { getWaiverTemplate, useWaiverList, waiverStatusLabel, waiversForInvoice, type WaiverRecord } from '../../features/waivers/index';

// A side list that fails only empties itself and is marked unavailable; its text is never shown.
const sideErrorText = () => '';
const NONE: never[] = [];
const DERIVED_LISTS = [REPRESENTATIVE_SALES];

/** A side list's rows, none once it failed. */
const rowsOf = <Row,>(list: SectionData<Row[]>): Row[] => (list.status === 'error' ? NONE : list.data);

/** The records of a side list by invoice, each invoice's in the order its domain lists them. */
function linkedRecords<Row extends { invoiceId: string | null }>(
  list: SectionData<Row[]>,
  forInvoice: (invoiceId: string, rows: readonly Row[]) => Row[],
  toLinked: (row: Row) => LinkedRecord,
): LinkedRecords {
  const byInvoice = new Map<string, Row[]>();
  for (const row of rowsOf(list)) if (row.invoiceId) byInvoice.set(row.invoiceId, [...(byInvoice.get(row.invoiceId) ?? []), row]);
  return {
    status: list.status,
    refresh: list.refresh,
    of: (invoiceId) => forInvoice(invoiceId, byInvoice.get(invoiceId) ?? NONE).map(toLinked),
  };
}

const linkedReturn = (record: ReturnRecord): LinkedRecord => ({
  id: record.id,
  title: `${record.number} · ${record.returnedQuantity} × ${record.productName}`,
  summary: linkedReturnSummary(record),
});

const linkedWaiver = (waiver: WaiverRecord): LinkedRecord => ({
  id: waiver.id,
  title: waiver.number,
  summary: `${getWaiverTemplate(waiver.templateId, currentLanguage()).title} · ${waiverStatusLabel(waiver.status)}`,
});

/** The invoices section with what the domains standing on invoices keep of them: customers, representatives, returns, waivers. */
export function InvoicesWithLinks(props: Omit<InvoicesSectionProps, 'links'>) {
  const session = useApiSession();
  const customers = useCustomerList(sideErrorText);
  const representatives = useRepresentativeList(sideErrorText);
  const returns = useReturnList(sideErrorText);
  const waivers = useWaiverList(sideErrorText);
  const customerDirectory = useMemo<InvoiceLinks['customerDirectory']>(() => {
    const directory = createCustomersService(session);
    return { list: () => directory.list(), create: (customer) => directory.create(customer), findByEmail: findCustomerByEmail };
  }, [session]);

  const links = useMemo<InvoiceLinks>(() => {
    const returnRows = rowsOf(returns);
    const returnableUnits = (invoice: Invoice) =>
      isReturnableInvoice(invoice) ? invoice.lines.reduce((sum, line) => sum + eligibleReturnUnits(invoice, line, returnRows), 0) : 0;
    return {
      customers,
      customerDirectory,
      representatives,
      returns: { ...linkedRecords(returns, returnsForInvoice, linkedReturn), returnableUnits },
      waivers: linkedRecords(waivers, waiversForInvoice, linkedWaiver),
      derivedLists: DERIVED_LISTS,
    };
  }, [customers, customerDirectory, representatives, returns, waivers]);

  return <InvoicesSection {...props} links={links} />;
}
