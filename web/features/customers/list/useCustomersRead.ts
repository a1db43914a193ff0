import { useCallback } from 'react';
import { useWorkspaceInvoiceRead } from '../../invoices/index';
import type { CustomersService } from '../api/CustomersService';
import type { Customer } from '../model/Customer';

/** The directory's read: the invoice counts come from the session's read of the workspace's invoices, shared with the other domains. */
export function useCustomersRead(service: CustomersService): () => Promise<Customer[]> {
  const workspaceInvoices = useWorkspaceInvoiceRead();
  return useCallback(
    () => service.list(workspaceInvoices ? async () => (await workspaceInvoices()).map((invoice) => invoice.customer_id) : undefined),
    [service, workspaceInvoices],
  );
}
