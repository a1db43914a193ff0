import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import type { Invoice } from '../model/Invoice';
import type { InvoiceCustomer, InvoiceCustomerDirectory } from '../model/InvoiceCustomer';
import type { InvoiceRepresentative } from '../model/InvoiceRepresentative';

/** A list another domain keeps, as the section reads it. */
export interface LinkedList<T> {
  data: readonly T[];
  status: SectionDataStatus;
  refresh: () => Promise<void>;
}

/** A record another domain made for an invoice, as the drawer lists it. */
export interface LinkedRecord {
  id: string;
  title: string;
  summary: string;
}

/** Another domain's records made for invoices; `of` answers one invoice's, newest first. */
export interface LinkedRecords extends Omit<LinkedList<never>, 'data'> {
  of: (invoiceId: string) => readonly LinkedRecord[];
}

/**
 * What the section shows and uses of the domains that stand on invoices: customers, representatives,
 * returns and waivers. They import invoices, so the shell composes this from their ports.
 */
export interface InvoiceLinks {
  customers: LinkedList<InvoiceCustomer>;
  customerDirectory: InvoiceCustomerDirectory;
  representatives: LinkedList<InvoiceRepresentative>;
  returns: LinkedRecords & {
    /** The units of the invoice a new return may still take back; 0 when it takes none. */
    returnableUnits: (invoice: Invoice) => number;
  };
  waivers: LinkedRecords;
  /** Shared lists worked out from the workspace's invoices, stale after every invoice write. */
  derivedLists: readonly string[];
}
