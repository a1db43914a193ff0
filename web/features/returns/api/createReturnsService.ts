import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { DEMO_USER } from '../../../core/session/demoUser';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import { LocalStockLedger } from '../../inventory/index';
import { createInvoicesService } from '../../invoices/index';
import { LocalReturns } from './LocalReturns';
import { ReturnsApi } from './ReturnsApi';
import type { ReturnsService } from './ReturnsService';
import { seedReturns } from './seedReturns';

/** The returns of the store: over the API with a session, the store's demo returns, on its demo stock, without one. */
export function createReturnsService(store: Store, session: InventoryHostApi | null | undefined): ReturnsService {
  return remoteOrLocal<ReturnsService>(
    session,
    (api) => new ReturnsApi(api, store.apiLocationId),
    () =>
      new LocalReturns(store, createInvoicesService(store, null), (invoices) => seedReturns(invoices, DEMO_USER.name), DEMO_USER.name, new LocalStockLedger(store)),
  );
}
