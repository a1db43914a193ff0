import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { DEMO_USER } from '../../../core/session/demoUser';
import { LocalStockLedger } from '../../inventory/index';
import { demoInvoices } from './demoInvoices';
import { InvoicesApi } from './InvoicesApi';
import type { InvoicesService } from './InvoicesService';
import { LocalInvoices } from './LocalInvoices';

/** The invoices of the store: over the API with a session, the store's demo invoices without one. */
export function createInvoicesService(store: Store, session: InventoryHostApi | null | undefined): InvoicesService {
  return remoteOrLocal<InvoicesService>(
    session,
    (api) => new InvoicesApi(api, store.apiLocationId),
    () => new LocalInvoices(store.id, (storeId) => demoInvoices(storeId), DEMO_USER.name, new LocalStockLedger(store)),
  );
}
