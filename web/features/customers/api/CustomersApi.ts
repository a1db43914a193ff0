import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller, type SessionCall } from '../../../core/session/sessionCaller';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { Customer, CustomerInput } from '../model/Customer';
import { customerFromWire } from '../model/customerFromWire';
import type { CustomerRecord } from '../model/CustomerRecord';
import { customerToWire } from '../model/customerToWire';
import { CUSTOMER_PATHS } from './customerPaths';
import { CUSTOMERS_ERROR_VOCABULARY } from './customersErrorVocabulary';
import type { CustomersService, InvoiceCustomers } from './CustomersService';

/** Invoices per customer id; any failure counts nothing rather than failing the list. */
async function invoiceCounts(invoiceCustomers: InvoiceCustomers): Promise<Map<string, number>> {
  const counts = new Map<string, number>();
  try {
    for (const customerId of await invoiceCustomers()) if (customerId) counts.set(customerId, (counts.get(customerId) ?? 0) + 1);
  } catch {
    counts.clear();
  }
  return counts;
}

/** The directory over the REST service, every failure as a CustomerError. */
export class CustomersApi implements CustomersService {
  private readonly request: SessionCall;

  constructor(session: InventoryHostApi) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, CUSTOMERS_ERROR_VOCABULARY));
  }

  async list(invoiceCustomers: InvoiceCustomers = () => this.readInvoiceCustomers()): Promise<Customer[]> {
    const [records, counts] = await Promise.all([this.request<CustomerRecord[]>(CUSTOMER_PATHS.customers), invoiceCounts(invoiceCustomers)]);
    return records.map((record) => ({ ...customerFromWire(record), totalInvoices: counts.get(record.id) ?? 0 }));
  }

  private async readInvoiceCustomers(): Promise<Array<string | null | undefined>> {
    const invoices = await this.request<Array<{ customer_id?: string | null }>>(CUSTOMER_PATHS.invoices);
    return invoices.map((invoice) => invoice.customer_id);
  }

  async create(customer: CustomerInput): Promise<Customer> {
    const record = await this.request<CustomerRecord>(CUSTOMER_PATHS.customers, { method: 'POST', body: jsonBody(customerToWire(customer)) });
    return { ...customerFromWire(record), matchedExisting: record.matched_existing === true };
  }

  async update(id: string, customer: CustomerInput): Promise<Customer> {
    return customerFromWire(await this.request<CustomerRecord>(CUSTOMER_PATHS.customer(id), { method: 'PUT', body: jsonBody(customerToWire(customer)) }));
  }

  async delete(id: string): Promise<void> {
    await this.request(CUSTOMER_PATHS.customer(id), { method: 'DELETE' });
  }
}
