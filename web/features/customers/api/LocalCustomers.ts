import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { fieldSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type { Customer, CustomerInput } from '../model/Customer';
import { findCustomerByEmail } from '../model/findCustomerByEmail';
import { CustomerError } from './CustomerError';
import type { CustomersService } from './CustomersService';
import { nextCustomerId } from './nextCustomerId';

/** The local directory is one list for every store, kept in this workspace store. */
export const LOCAL_CUSTOMERS_STORE_ID = 'workspace';

const notFound = () => new CustomerError('NOT_FOUND', { namespace: 'service', key: 'serviceErrors.NOT_FOUND' });
const emailTaken = () => new CustomerError('CONFLICT', { namespace: 'customers', key: 'errors.emailTaken' }, { field: 'email' });

/** The texts trimmed, as the service stores them; a blank name is refused as the service refuses it. */
function trimmed(customer: CustomerInput): CustomerInput {
  const name = customer.name.trim();
  if (!name) throw new CustomerError('VALIDATION', { namespace: 'service', key: 'serviceErrors.VALIDATION' }, { field: 'name' });
  const text = (value: string | undefined) => value?.trim() ?? '';
  return {
    ...customer,
    name,
    company: text(customer.company),
    email: text(customer.email),
    phone: text(customer.phone),
    location: text(customer.location),
    address: text(customer.address),
    state: text(customer.state),
  };
}

/** The demo directory in local storage, newest first, seeded on first read; it answers at once. */
export class LocalCustomers implements CustomersService {
  private readonly customers: LocalCollection<Customer>;

  constructor(seed: readonly Customer[], store: WorkspaceStore = new WorkspaceStore(LOCAL_CUSTOMERS_STORE_ID)) {
    this.customers = new LocalCollection<Customer>({ slot: fieldSlot(store, 'customers'), seed: () => seed, idOf: (customer) => customer.id, notFound });
  }

  async list(): Promise<Customer[]> {
    return this.customers.all();
  }

  async create(customer: CustomerInput): Promise<Customer> {
    const values = trimmed(customer);
    const customers = this.customers.all();
    const existing = findCustomerByEmail(customers, values.email);
    if (existing) return { ...existing, matchedExisting: true };
    return this.customers.insert({ ...values, totalInvoices: 0, id: nextCustomerId(customers.map((stored) => stored.id)) });
  }

  async update(id: string, customer: CustomerInput): Promise<Customer> {
    const values = trimmed(customer);
    this.customers.get(id);
    if (findCustomerByEmail(this.customers.all(), values.email, id)) throw emailTaken();
    return this.customers.replace(id, (current) => ({ ...current, ...values }));
  }

  async delete(id: string): Promise<void> {
    this.customers.remove(id);
  }
}
