import { createContext, useContext, type ReactNode } from 'react';
import type { InventoryHostApi } from './InventoryHostApi';

const ApiSessionContext = createContext<InventoryHostApi | null>(null);

export function ApiSessionProvider({ value, children }: { value: InventoryHostApi | null | undefined; children: ReactNode }) {
  return <ApiSessionContext.Provider value={value ?? null}>{children}</ApiSessionContext.Provider>;
}

/** The suite's API session; null means the local services serve. */
export function useApiSession(): InventoryHostApi | null {
  return useContext(ApiSessionContext);
}
