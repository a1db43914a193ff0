import { useQuery } from '@tanstack/react-query';
import { sharedListKey } from '../../../core/data/sessionKeys';
import { useSessionClient } from '../../../core/data/useSessionClient';
import { useSessionScope } from '../../../core/data/useSessionScope';
import { useWorkspaceInvoiceRead } from '../../invoices/index';

export type InvoiceCounts =
  /** The directory counted its own (the local one). */
  | { state: 'own' }
  | { state: 'counting' }
  | { state: 'counted'; byCustomer: ReadonlyMap<string, number> };

const OWN: InvoiceCounts = { state: 'own' };
const COUNTING: InvoiceCounts = { state: 'counting' };

/** Each customer's invoices over the session's read of the workspace's invoices, after the directory's rows. */
export function useCustomerInvoiceCounts(): InvoiceCounts {
  const workspaceInvoices = useWorkspaceInvoiceRead();
  const client = useSessionClient();
  const scope = useSessionScope();
  const { data } = useQuery(
    {
      queryKey: sharedListKey(scope, 'customerInvoiceCounts'),
      queryFn: async () => {
        const byCustomer = new Map<string, number>();
        for (const { customer_id: id } of await workspaceInvoices!()) if (id) byCustomer.set(id, (byCustomer.get(id) ?? 0) + 1);
        return byCustomer;
      },
      enabled: workspaceInvoices !== null,
    },
    client,
  );
  if (!workspaceInvoices) return OWN;
  return data ? { state: 'counted', byCustomer: data } : COUNTING;
}
