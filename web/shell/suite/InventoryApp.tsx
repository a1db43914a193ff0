import type { AccountSummary } from '../../core/account/AccountSummary';
import { SessionDataProvider } from '../../core/data/SessionDataProvider';
import { ApiSessionProvider } from '../../core/session/ApiSessionContext';
import { BusinessProvider } from '../../core/session/BusinessProvider';
import type { InventoryHostApi } from '../../core/session/InventoryHostApi';
import { StoreProvider } from '../../core/session/StoreProvider';
import { LocationsGate } from './LocationsGate';

export function InventoryApp({ onExit, session, api }: { onExit: () => void; session: AccountSummary; api: InventoryHostApi }) {
  return (
    <ApiSessionProvider value={api}>
      <BusinessProvider value={session}>
        <StoreProvider>
          <SessionDataProvider>
            <LocationsGate onExit={onExit} session={session} />
          </SessionDataProvider>
        </StoreProvider>
      </BusinessProvider>
    </ApiSessionProvider>
  );
}
