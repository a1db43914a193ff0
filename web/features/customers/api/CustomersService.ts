import type { Customer, CustomerInput } from '../model/Customer';

/** The customer of every invoice of the workspace, for the directory's invoice counts. */
export type InvoiceCustomers = () => Promise<ReadonlyArray<string | null | undefined>>;

/** The workspace's customer directory, over the API or in local storage. */
export interface CustomersService {
  /** The whole directory with every customer's invoice count, from the invoices given or else read for it. */
  list(invoiceCustomers?: InvoiceCustomers): Promise<Customer[]>;
  /** Adds a customer, or answers the one that already has this e-mail (`matchedExisting`). */
  create(customer: CustomerInput): Promise<Customer>;
  update(id: string, customer: CustomerInput): Promise<Customer>;
  delete(id: string): Promise<void>;
}
