import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { createCustomersService, type Customer } from '../../customers/index';
import { createReturnsService, type ReturnRecord } from '../../returns/index';
import { createRepresentativesService, type Representative } from '../../representatives/index';
import { createWaiversService, type WaiverRecord } from '../../waivers/index';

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
