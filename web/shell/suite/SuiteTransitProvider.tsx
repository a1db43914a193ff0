import type { ReactNode } from 'react';
import { TransitProvider } from '../../features/transit/provider/TransitProvider';

/**
 * One transit provider for the whole suite. A new store gives it a new service, which drops the old store's
 * data; the shell itself is not remounted, so the store switcher keeps its focus.
 */
export function SuiteTransitProvider({ children }: { children: ReactNode }) {
  return <TransitProvider>{children}</TransitProvider>;
}
