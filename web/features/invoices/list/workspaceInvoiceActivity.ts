import { sessionScope, sharedListKey } from '../../../core/data/sessionKeys';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';

/** The session's name for the activity of every invoice of the workspace. */
export const WORKSPACE_INVOICE_ACTIVITY = 'workspaceInvoiceActivity';

/** Where the session keeps the workspace's invoice activity while `store` is the current one. */
export function workspaceActivityKey(store: Store, session: InventoryHostApi): readonly unknown[] {
  return sharedListKey(sessionScope(session.tenantId, store.id), WORKSPACE_INVOICE_ACTIVITY);
}

/** A store without a location is the whole workspace: its invoice list is every invoice. */
export const isWorkspaceStore = (store: Store) => !store.apiLocationId;
