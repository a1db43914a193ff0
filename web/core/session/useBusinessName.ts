import { useContext } from 'react';
import { BusinessContext } from './businessContextValue';
import { useStore } from './useStore';

/** The business name of the account, else the current store's name. */
export function useBusinessName(): string {
  const account = useContext(BusinessContext);
  const { currentStore } = useStore();
  return account?.businessName?.trim() || currentStore.name;
}
