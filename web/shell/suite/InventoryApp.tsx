import type { AccountSummary } from '../../core/account/AccountSummary';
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
          <LocationsGate onExit={onExit} session={session} />
        </StoreProvider>
      </BusinessProvider>
    </ApiSessionProvider>
  );
}
