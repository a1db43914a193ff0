import type { InvoiceCustomer as Customer } from '../model/InvoiceCustomer';
import type { ContactFields } from './formChanges';
import type { InvoiceFormState } from './InvoiceFormState';

/** Active customers whose name, company, e-mail or phone contain the search text, ignoring case. */
export function matchingCustomers(customers: readonly Customer[], search: string): Customer[] {
  const wanted = search.trim().toLowerCase();
  return customers.filter((customer) => [customer.name, customer.company, customer.email, customer.phone].join(' ').toLowerCase().includes(wanted));
}

export function customerOptionLabel(customer: Customer): string {
  return [customer.name, customer.company, customer.email].filter((part, index) => index !== 1 || part).join(' - ');
}

export const customerAddress = (customer: Customer) => customer.address || customer.location;

export function contactOfCustomer(customer: Customer): ContactFields {
  return { name: customer.name, email: customer.email, address: customerAddress(customer), phone: customer.phone };
}

/** The fields a chosen customer fills. */
export function chosenCustomerFields(customer: Customer): Partial<InvoiceFormState> {
  return {
    customerId: customer.id,
    customerName: customer.name,
    company: customer.company,
    customerEmail: customer.email,
    customerPhone: customer.phone,
    customerAddress: customerAddress(customer),
  };
}
