import { useCallback } from 'react';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import type { CustomersService } from '../api/CustomersService';
import type { Customer } from '../model/Customer';

/** The directory's read: where the session's invoice list is the workspace's, the invoice counts come from it, one read for both. */
export function useCustomersRead(service: CustomersService): () => Promise<Customer[]> {
  const workspaceInvoices = useWorkspaceInvoiceRead();
  return useCallback(
    () => service.list(workspaceInvoices ? async () => (await workspaceInvoices()).map((invoice) => invoice.customerId) : undefined),
    [service, workspaceInvoices],
  );
}
