import { createContext } from 'react';
import type { Store } from './Store';

export interface StoreContextValue {
  stores: Store[];
  /** Never absent. */
  currentStore: Store;
  setCurrentStoreId: (id: string) => void;
  loading: boolean;
  error: boolean;
  reload: () => void;
}

export const StoreContext = createContext<StoreContextValue | null>(null);
