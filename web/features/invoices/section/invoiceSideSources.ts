import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import type { Customer } from '../../contacts/model/Customer';
import { createWaiversService } from '../../returns/api/createWaiversService';
import type { Representative } from '../../contacts/model/Representative';
import type { ReturnRecord } from '../../returns/model/ReturnRecord';
import type { WaiverRecord } from '../../returns/model/WaiverRecord';

/** The lists the invoices section reads beside its invoices, each from its own domain's service. */
export interface InvoiceSideSources {
  representatives(): Promise<Representative[]>;
  returns(): Promise<ReturnRecord[]>;
  waivers(): Promise<WaiverRecord[]>;
  customers(): Promise<Customer[]>;
}

// The other domains' services are not part of this build yet; their lists load as failed, which the section
// shows as unavailable (no representatives or returns; customers silently empty).
const notInThisBuild = (): Promise<never> => Promise.reject(new Error('This list is not available in this build.'));

export function createInvoiceSideSources(store: Store, session: InventoryHostApi | null): InvoiceSideSources {
  const waivers = createWaiversService(store, session);
  return { representatives: notInThisBuild, returns: notInThisBuild, waivers: () => waivers.list(), customers: notInThisBuild };
}
