/** A customer of the workspace's directory, as an invoice is made out to one; the customers domain keeps them. */
export interface InvoiceCustomer {
  id: string;
  name: string;
  company: string;
  email: string;
  phone: string;
  /** The city. */
  location: string;
  address: string;
  status: 'Active' | 'Inactive';
  /** Only on what `create` answers: an existing customer with the same e-mail came back instead of a new one. */
  matchedExisting?: boolean;
}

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
