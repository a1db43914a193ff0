import { render } from '@testing-library/react';
import type { ReactNode } from 'react';
import { SessionDataProvider } from '../../data/SessionDataProvider';
import { ApiSessionProvider } from '../../session/ApiSessionContext';
import { StoreProvider } from '../../session/StoreProvider';
import { ConfirmProvider } from '../../ui/ConfirmProvider';

/** The contexts the suite puts above a section, in demo mode. */
function Suite({ children }: { children: ReactNode }) {
  return (
    <ApiSessionProvider value={null}>
      <StoreProvider>
        <SessionDataProvider>
          <div className="inventory-module">
            <ConfirmProvider>{children}</ConfirmProvider>
          </div>
        </SessionDataProvider>
      </StoreProvider>
    </ApiSessionProvider>
  );
}

export function renderInSuite(children: ReactNode) {
  return render(children, { wrapper: Suite });
}
