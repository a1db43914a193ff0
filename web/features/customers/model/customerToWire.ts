import type { CustomerInput } from './Customer';
import type { CustomerBody } from './CustomerRecord';

const trimmedOrNull = (value: string | undefined) => value?.trim() || null;

export function customerToWire(customer: CustomerInput): CustomerBody {
  return {
    name: customer.name.trim(),
    company: trimmedOrNull(customer.company),
    status: customer.status === 'Inactive' ? 'INACTIVE' : 'ACTIVE',
    email: trimmedOrNull(customer.email),
    phone: trimmedOrNull(customer.phone),
    city: trimmedOrNull(customer.location),
    state: trimmedOrNull(customer.state),
    address: trimmedOrNull(customer.address),
  };
}
