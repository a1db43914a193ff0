import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { DEMO_USER } from '../../../core/session/demoUser';
import { createInvoicesService } from '../../invoices/index';
import { LocalWaivers } from './LocalWaivers';
import { seedWaivers } from './seedWaivers';
import { WaiversApi } from './WaiversApi';
import type { WaiversService } from './WaiversService';

/** The waivers of the workspace over the API with a session; the store's demo waivers without one. */
export function createWaiversService(store: Store, session: InventoryHostApi | null | undefined): WaiversService {
  return remoteOrLocal<WaiversService>(
    session,
    (api) => new WaiversApi(api),
    () => new LocalWaivers(store.id, createInvoicesService(store, null), (invoices, actor) => seedWaivers(invoices, actor), DEMO_USER.name),
  );
}
