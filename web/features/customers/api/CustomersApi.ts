import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionRequest } from '../../../core/session/sessionRequest';
import type { Customer, CustomerInput } from '../model/Customer';
import { customerBody } from '../model/customerBody';
import { customerFromRecord } from '../model/customerFromRecord';
import type { CustomerRecord } from '../model/CustomerRecord';
import { CUSTOMER_PATHS } from './customerPaths';
import type { CustomersService } from './CustomersService';

/** Invoices per customer id over every invoice of the workspace; any failure counts nothing rather than failing the list. */
async function invoiceCounts(session: InventoryHostApi): Promise<Map<string, number>> {
  const counts = new Map<string, number>();
  try {
    const invoices = await sessionRequest<Array<{ customer_id?: string | null }>>(CUSTOMER_PATHS.invoices, session);
    for (const invoice of invoices) if (invoice.customer_id) counts.set(invoice.customer_id, (counts.get(invoice.customer_id) ?? 0) + 1);
  } catch {
    counts.clear();
  }
  return counts;
}

/** The directory over the REST service; its failures are the REST client's own errors. */
export class CustomersApi implements CustomersService {
  constructor(private readonly session: InventoryHostApi) {}

  async list(): Promise<Customer[]> {
    const [records, counts] = await Promise.all([sessionRequest<CustomerRecord[]>(CUSTOMER_PATHS.customers, this.session), invoiceCounts(this.session)]);
    return records.map((record) => ({ ...customerFromRecord(record), totalInvoices: counts.get(record.id) ?? 0 }));
  }

  async create(customer: CustomerInput): Promise<Customer> {
    const record = await sessionRequest<CustomerRecord>(CUSTOMER_PATHS.customers, this.session, { method: 'POST', body: jsonBody(customerBody(customer)) });
    return { ...customerFromRecord(record), matchedExisting: record.matched_existing === true };
  }

  async update(id: string, customer: CustomerInput): Promise<Customer> {
    const record = await sessionRequest<CustomerRecord>(CUSTOMER_PATHS.customer(id), this.session, { method: 'PUT', body: jsonBody(customerBody(customer)) });
    return customerFromRecord(record);
  }

  async delete(id: string): Promise<void> {
    await sessionRequest(CUSTOMER_PATHS.customer(id), this.session, { method: 'DELETE' });
  }
}
