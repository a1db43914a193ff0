import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { createCustomersService } from '../../customers/api/createCustomersService';
import { createReturnsService } from '../../returns/api/createReturnsService';
import { createRepresentativesService } from '../../representatives/api/createRepresentativesService';
import type { Customer } from '../../customers/model/Customer';
import { createWaiversService } from '../../waivers/api/createWaiversService';
import type { Representative } from '../../representatives/model/Representative';
import type { ReturnRecord } from '../../returns/model/ReturnRecord';
import type { WaiverRecord } from '../../waivers/model/WaiverRecord';

/** The lists the invoices section reads beside its invoices, each from its own domain's service. */
export interface InvoiceSideSources {
  representatives(): Promise<Representative[]>;
  returns(): Promise<ReturnRecord[]>;
  waivers(): Promise<WaiverRecord[]>;
  customers(): Promise<Customer[]>;
}

export function createInvoiceSideSources(store: Store, session: InventoryHostApi | null): InvoiceSideSources {
  const customers = createCustomersService(session);
  const returns = createReturnsService(store, session);
  const team = createRepresentativesService(store, session);
  const waivers = createWaiversService(store, session);
  return {
    representatives: () => team.list(),
    returns: () => returns.list(),
    waivers: () => waivers.list(),
    customers: () => customers.list(),
  };
}
