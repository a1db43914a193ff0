// What other domains may use of customers; everything else stays inside.

// Customer lookup
export type { Customer } from './model/Customer';
export type { CustomersService } from './api/CustomersService';
export { createCustomersService } from './api/createCustomersService';
export { useCustomerList } from './list/useCustomerList';
export { useCustomerInvoiceCounts, type InvoiceCounts } from './list/useCustomerInvoiceCounts';
export { findCustomerByEmail } from './model/findCustomerByEmail';
