/**
 * A customer of the workspace's directory as more than one domain reads it: the customers domain keeps them,
 * invoices are made out to them.
 */
export interface DirectoryCustomer {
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
