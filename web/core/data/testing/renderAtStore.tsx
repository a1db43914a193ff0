import { render } from '@testing-library/react';
import type { ReactElement, ReactNode } from 'react';
import { ApiSessionProvider } from '../../session/ApiSessionContext';
import type { Store } from '../../session/Store';
import { StoreContext, type StoreContextValue } from '../../session/storeContextValue';
import type { InventoryHostApi } from '../../session/InventoryHostApi';
import { SessionDataProvider } from '../SessionDataProvider';

/** Readers of the session's lists, mounted at a store over a (fake) service session; a rerender keeps the session. */
export function renderAtStore(session: InventoryHostApi, store: Partial<Store>, readers: ReactElement) {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApiSessionProvider value={session}>
      <StoreContext.Provider value={{ currentStore: store } as StoreContextValue}>
        <SessionDataProvider>{children}</SessionDataProvider>
      </StoreContext.Provider>
    </ApiSessionProvider>
  );
  return render(readers, { wrapper });
}
