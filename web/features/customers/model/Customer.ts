export type CustomerStatus = 'Active' | 'Inactive';

/** A person or firm of the workspace's directory; customers belong to the workspace, not to a store. */
export interface Customer {
  id: string;
  name: string;
  company: string;
  email: string;
  phone: string;
  /** The city. */
  location: string;
  address: string;
  /** Two-letter US state code, or empty. */
  state: string;
  status: CustomerStatus;
  totalInvoices: number;
  /** Only on what `create` answers: an existing customer with the same e-mail came back instead of a new one. */
  matchedExisting?: boolean;
}

/** What a form hands to `create` and `update`. */
export type CustomerInput = Omit<Customer, 'id' | 'totalInvoices' | 'matchedExisting'>;
