import type { DirectoryCustomer } from '../../../core/service/DirectoryCustomer';

export type CustomerStatus = DirectoryCustomer['status'];

/** A person or firm of the workspace's directory; customers belong to the workspace, not to a store. */
export interface Customer extends DirectoryCustomer {
  /** Two-letter US state code, or empty. */
  state: string;
  totalInvoices: number;
}

/** What a form hands to `create` and `update`. */
export type CustomerInput = Omit<Customer, 'id' | 'totalInvoices' | 'matchedExisting'>;
