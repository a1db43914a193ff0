import { useContext } from 'react';
import { StoreContext, type StoreContextValue } from './storeContextValue';

export function useStore(): StoreContextValue {
  const value = useContext(StoreContext);
  if (!value) throw new Error('useStore must be used inside StoreProvider');
  return value;
}
