import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import { CustomersApi } from './CustomersApi';
import type { CustomersService } from './CustomersService';
import { DEMO_CUSTOMERS } from './demoCustomers';
import { LocalCustomers } from './LocalCustomers';

const perSession = new WeakMap<InventoryHostApi, CustomersService>();

/** The workspace's directory: one REST service per API session, the local demo directory without one. */
export function createCustomersService(session: InventoryHostApi | null | undefined): CustomersService {
  return remoteOrLocal<CustomersService>(
    session,
    (api) => {
      const known = perSession.get(api);
      if (known) return known;
      const created = new CustomersApi(api);
      perSession.set(api, created);
      return created;
    },
    () => new LocalCustomers(DEMO_CUSTOMERS),
  );
}
