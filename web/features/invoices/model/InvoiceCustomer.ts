import type { DirectoryCustomer } from '../../../core/service/DirectoryCustomer';

/** A customer of the workspace's directory, as an invoice is made out to one. */
export type InvoiceCustomer = DirectoryCustomer;

/** What the invoice form adds to the directory. */
export type InvoiceCustomerInput = Omit<InvoiceCustomer, 'id' | 'matchedExisting'> & { state: string };

/** The directory as the invoice form searches it and adds to it. */
export interface InvoiceCustomerDirectory {
  list(): Promise<InvoiceCustomer[]>;
  /** Adds a customer, or answers the one that already has this e-mail (`matchedExisting`). */
  create(customer: InvoiceCustomerInput): Promise<InvoiceCustomer>;
  /** The first customer with this e-mail, by the directory's own matching; a blank e-mail matches no one. */
  findByEmail(customers: readonly InvoiceCustomer[], email: string): InvoiceCustomer | undefined;
}
