import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { Customer, CustomerInput } from '../model/Customer';
import { findCustomerByEmail } from '../model/findCustomerByEmail';
import type { CustomersService } from './CustomersService';
import { nextCustomerId } from './nextCustomerId';

/** The local directory is one list for every store, kept in this workspace store. */
export const LOCAL_CUSTOMERS_STORE_ID = 'workspace';

/** The demo directory in local storage, newest first, seeded on first read. */
export class LocalCustomers implements CustomersService {
  constructor(
    private readonly seed: readonly Customer[],
    private readonly store: WorkspaceStore = new WorkspaceStore(LOCAL_CUSTOMERS_STORE_ID),
  ) {}

  async list(): Promise<Customer[]> {
    return this.read();
  }

  async create(customer: CustomerInput): Promise<Customer> {
    const customers = this.read();
    const existing = findCustomerByEmail(customers, customer.email);
    if (existing) return { ...existing, matchedExisting: true };
    const created: Customer = { ...customer, email: customer.email.trim(), totalInvoices: 0, id: nextCustomerId(customers.map((stored) => stored.id)) };
    this.write([created, ...customers]);
    return created;
  }

  async update(id: string, customer: CustomerInput): Promise<Customer> {
    const customers = this.read();
    const index = customers.findIndex((stored) => stored.id === id);
    if (index < 0) throw new Error(`Customer ${id} was not found.`);
    if (findCustomerByEmail(customers, customer.email, id)) throw new Error('Another customer already uses this email.');
    const updated: Customer = { ...customers[index], ...customer };
    this.write(customers.map((stored, at) => (at === index ? updated : stored)));
    return updated;
  }

  async delete(id: string): Promise<void> {
    this.write(this.read().filter((stored) => stored.id !== id));
  }

  private read(): Customer[] {
    const stored = this.store.read().customers;
    if (Array.isArray(stored)) return stored as Customer[];
    const seeded = [...this.seed];
    this.write(seeded);
    return seeded;
  }

  private write(customers: Customer[]): void {
    this.store.update((data) => ({ ...data, customers }));
  }
}
