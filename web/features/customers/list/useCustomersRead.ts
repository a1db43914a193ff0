import { useCallback } from 'react';
import { useReadAgainstHeld } from '../../../core/data/useReadAgainstHeld';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import { createCustomersService } from '../api/createCustomersService';
import type { CustomersService, InvoiceCustomers } from '../api/CustomersService';

/** The session's name for the workspace's customers. */
export const CUSTOMER_LIST = 'customers';

// The directory's rows do not wait for the workspace's invoices: their counts come apart, when those are read.
const COUNTED_APART: InvoiceCustomers = async () => [];

/**
 * The directory's read: over the service, the customers alone (`useCustomerInvoiceCounts` counts their invoices),
 * checked again as a conditional read; the local directory counts its own, and `service` is read as it is there.
 */
export function useCustomersRead(service: CustomersService) {
  const apart = useWorkspaceInvoiceRead() !== null;
  const read = useCallback(
    (through: InventoryHostApi | null) => (through ? createCustomersService(through) : service).list(apart ? COUNTED_APART : undefined),
    [service, apart],
  );
  return useReadAgainstHeld(CUSTOMER_LIST, read);
}
