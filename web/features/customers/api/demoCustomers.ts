import { SAMPLE_CUSTOMERS } from '../../../core/demo/sampleCustomers';
import type { Customer } from '../model/Customer';

/** The demo directory: every sample customer in Pennsylvania, without an address. */
export const DEMO_CUSTOMERS: readonly Customer[] = SAMPLE_CUSTOMERS.map((row) => ({
  id: row.id,
  name: row.name,
  company: row.company,
  email: row.email,
  phone: row.phone,
  location: row.city,
  address: '',
  state: 'PA',
  status: row.status,
  totalInvoices: row.invoiceCount,
}));
