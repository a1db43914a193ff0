import { useCallback } from 'react';
import type { SectionData } from '../section/SectionData';
import { useSectionData } from '../section/useSectionData';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import type { Store } from '../session/Store';
import { useStore } from '../session/useStore';
import { useReadAgainstHeld } from './useReadAgainstHeld';

/** Reads what a store's section shows (a list, or a few lists as one); one function for each name. */
export type StoreRead<Data> = (store: Store, session: InventoryHostApi | null) => Promise<Data>;

export interface SharedReadOptions<Data> {
  read: StoreRead<Data>;
  empty: Data;
  errorText: (failure: unknown) => string;
}

/**
 * What the current store's sections share under a name: read once for the session, checked again as
 * conditional reads against what the session holds.
 */
export function useSharedRead<Data>(name: string, { read, empty, errorText }: SharedReadOptions<Data>): SectionData<Data> {
  const { currentStore } = useStore();
  const load = useReadAgainstHeld(name, useCallback((through: InventoryHostApi | null) => read(currentStore, through), [read, currentStore]));
  return useSectionData<Data>({ load, empty, errorText, share: name });
}
