import { useContext } from 'react';
import { BusinessContext } from './businessContextValue';

/** The workspace's name as its documents print it: its brand's, else its business name; none outside a workspace. */
export function useDocumentBrandName(): string | undefined {
  const account = useContext(BusinessContext);
  return account?.brand?.name.trim() || account?.businessName?.trim() || undefined;
}
