import { useContext } from 'react';
import { TransitContext, type TransitContextValue } from './TransitContextValue';

export function useTransit(): TransitContextValue {
  const value = useContext(TransitContext);
  if (!value) throw new Error('useTransit must be used inside TransitProvider');
  return value;
}
