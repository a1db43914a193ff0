import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { createCustomersService } from '../../contacts/api/createCustomersService';
import { createRepresentativesService } from '../../contacts/api/createRepresentativesService';
import type { Customer } from '../../contacts/model/Customer';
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
// shows as unavailable (no returns or waivers).
const notInThisBuild = (): Promise<never> => Promise.reject(new Error('This list is not available in this build.'));

export function createInvoiceSideSources(session: InventoryHostApi | null, store: Pick<Store, 'id'>): InvoiceSideSources {
  const customers = createCustomersService(session);
  const team = createRepresentativesService(store, session);
  return { representatives: () => team.list(), returns: notInThisBuild, waivers: notInThisBuild, customers: () => customers.list() };
}
