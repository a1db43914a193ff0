import { useCallback } from 'react';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import type { CustomersService, InvoiceCustomers } from '../api/CustomersService';
import type { Customer } from '../model/Customer';

// The directory's rows do not wait for the workspace's invoices: their counts come apart, when those are read.
const COUNTED_APART: InvoiceCustomers = async () => [];

/** The directory's read: over the service, the customers alone (`useCustomerInvoiceCounts` counts their invoices); the local directory counts its own. */
export function useCustomersRead(service: CustomersService): () => Promise<Customer[]> {
  const apart = useWorkspaceInvoiceRead() !== null;
  return useCallback(() => service.list(apart ? COUNTED_APART : undefined), [service, apart]);
}
