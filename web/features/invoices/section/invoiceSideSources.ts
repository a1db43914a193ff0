import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { createCustomersService } from '../../contacts/api/createCustomersService';
import { createReturnsService } from '../../returns/api/createReturnsService';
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

// Those domains' services are not part of this build yet; their lists load as failed, which the section
// shows as unavailable (no representatives).
const notInThisBuild = (): Promise<never> => Promise.reject(new Error('This list is not available in this build.'));

export function createInvoiceSideSources(store: Store, session: InventoryHostApi | null): InvoiceSideSources {
  const customers = createCustomersService(session);
  const returns = createReturnsService(store, session);
  const waivers = createWaiversService(store, session);
  return {
    representatives: notInThisBuild,
    returns: () => returns.list(),
    waivers: () => waivers.list(),
    customers: () => customers.list(),
  };
}
