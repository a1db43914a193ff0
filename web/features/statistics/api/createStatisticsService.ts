import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { createCustomersService } from '../../customers/index';
import { createProductService } from '../../inventory/index';
import { createInvoicesService } from '../../invoices/index';
import { LocalStatistics } from './LocalStatistics';
import { StatisticsApi } from './StatisticsApi';
import type { StatisticsService } from './StatisticsService';

/** The store's statistics: the service's with a session, computed from the local records without one. */
export function createStatisticsService(store: Store, session: InventoryHostApi | null | undefined): StatisticsService {
  return remoteOrLocal<StatisticsService>(
    session,
    (api) => new StatisticsApi(api, createProductService(store, api), store.apiLocationId),
    () => new LocalStatistics(createProductService(store, null), createInvoicesService(store, null), createCustomersService(null)),
  );
}
