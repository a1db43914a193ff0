import type { Customer } from './Customer';

const normalised = (email: string | undefined) => (email ?? '').trim().toLowerCase();

/** The first customer other than `skipId` with this e-mail, ignoring case and surrounding blanks; a blank e-mail matches no one. */
export function findCustomerByEmail<T extends Pick<Customer, 'id' | 'email'>>(customers: readonly T[], email: string, skipId?: string): T | undefined {
  const wanted = normalised(email);
  if (!wanted) return undefined;
  return customers.find((customer) => customer.id !== skipId && normalised(customer.email) === wanted);
}
