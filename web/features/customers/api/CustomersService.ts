import type { Customer, CustomerInput } from '../model/Customer';

/** The workspace's customer directory, over the API or in local storage. */
export interface CustomersService {
  /** The whole directory with every customer's invoice count. */
  list(): Promise<Customer[]>;
  /** Adds a customer, or answers the one that already has this e-mail (`matchedExisting`). */
  create(customer: CustomerInput): Promise<Customer>;
  update(id: string, customer: CustomerInput): Promise<Customer>;
  delete(id: string): Promise<void>;
}
