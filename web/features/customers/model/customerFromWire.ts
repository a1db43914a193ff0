import type { Customer } from './Customer';
import type { CustomerRecord } from './CustomerRecord';

const text = (value: string | null | undefined) => value ?? '';

/** The model of a wire record; the invoice count is left at 0 for the list to fill in. */
export function customerFromWire(record: CustomerRecord): Customer {
  return {
    id: record.id,
    name: text(record.name),
    company: text(record.company),
    email: text(record.email),
    phone: text(record.phone),
    location: text(record.city),
    address: text(record.address),
    state: text(record.state),
    status: record.status === 'INACTIVE' ? 'Inactive' : 'Active',
    totalInvoices: 0,
  };
}
