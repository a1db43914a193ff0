import { createContext, useContext, useMemo, useState, type ReactNode } from 'react';
import { COMMERCE_KEYS } from '../api/commerceKeys';
import { readStoredText, writeStoredText } from './storedText';

export interface CommerceStore {
  id: string;
  name: string;
  shortName: string;
  location: string;
  warehouse: string;
  inventoryFactor: number;
  revenueFactor: number;
  analyticsFactor: number;
}

export const COMMERCE_STORES: readonly CommerceStore[] = [
  { id: 'main', name: 'Main Store', shortName: 'Main', location: 'Santo Domingo', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, analyticsFactor: 1 },
  { id: 'north', name: 'North Branch', shortName: 'North', location: 'Santiago', warehouse: 'East', inventoryFactor: 0.64, revenueFactor: 0.72, analyticsFactor: 0.78 },
  { id: 'express', name: 'Express Store', shortName: 'Express', location: 'Downtown', warehouse: 'West', inventoryFactor: 0.38, revenueFactor: 0.46, analyticsFactor: 0.52 },
];

/** The store of that id, else the first. */
export const commerceStoreOf = (id: string | null): CommerceStore => COMMERCE_STORES.find((store) => store.id === id) ?? COMMERCE_STORES[0]!;

interface CommerceStoreValue {
  stores: readonly CommerceStore[];
  currentStore: CommerceStore;
  setCurrentStoreId: (id: string) => void;
}

const CommerceStoreContext = createContext<CommerceStoreValue | null>(null);

/** The demo store whose figures the operations pages show; no view offers a choice, so the stored one or Main. */
export function CommerceStoreProvider({ children }: { children: ReactNode }) {
  const [storeId, setStoreId] = useState(() => readStoredText(COMMERCE_KEYS.currentStore) ?? 'main');
  const value = useMemo(
    () => ({
      stores: COMMERCE_STORES,
      currentStore: commerceStoreOf(storeId),
      setCurrentStoreId: (id: string) => {
        writeStoredText(COMMERCE_KEYS.currentStore, id);
        setStoreId(id);
      },
    }),
    [storeId],
  );
  return <CommerceStoreContext.Provider value={value}>{children}</CommerceStoreContext.Provider>;
}

export function useCommerceStore(): CommerceStoreValue {
  const value = useContext(CommerceStoreContext);
  if (!value) throw new Error('useStore must be used inside StoreProvider');
  return value;
}
