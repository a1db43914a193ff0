import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { createProductService } from '../../inventory/index';
import { AuditsApi } from './AuditsApi';
import type { AuditsService } from './AuditsService';
import { DEMO_AUDITOR_NAME } from './DEMO_AUDITOR_NAME';
import { LocalAudits } from './LocalAudits';

/** The counts of the suite's current store: over the API with a session, locally without one. */
export function createAuditService(
  store: Store,
  session: InventoryHostApi | null | undefined,
  performedBy: string = DEMO_AUDITOR_NAME,
): AuditsService {
  return remoteOrLocal<AuditsService>(
    session,
    (api) => new AuditsApi(api, store.apiLocationId),
    () => new LocalAudits(createProductService(store, null), performedBy),
  );
}
