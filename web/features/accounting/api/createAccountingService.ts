import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { DEMO_USER } from '../../../core/session/demoUser';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import { createInvoicesService } from '../../invoices/index';
import { createReturnsService, type ReturnRecord } from '../../returns/index';
import { AccountingApi } from './AccountingApi';
import type { AccountingService } from './AccountingService';
import { LocalAccounting } from './LocalAccounting';
import { seedAccounting } from './seedAccounting';

/** The store's ledger: over the API with a session, else its demo ledger built from its local invoices and returns. */
export function createAccountingService(store: Store, session: InventoryHostApi | null | undefined): AccountingService {
  return remoteOrLocal<AccountingService>(
    session,
    (api) => new AccountingApi(api),
    () =>
      new LocalAccounting(
        store.id,
        async () => {
          const invoices = await createInvoicesService(store, null).list();
          const returns = await createReturnsService(store, null)
            .list()
            .catch((): ReturnRecord[] => []);
          return seedAccounting(store, invoices, returns);
        },
        DEMO_USER.name,
      ),
  );
}
