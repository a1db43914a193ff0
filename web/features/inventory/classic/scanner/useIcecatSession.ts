import { useContext } from 'react';
import { IcecatSessionContext, type IcecatSession } from './IcecatSessionContext';

export function useIcecatSession(): IcecatSession {
  const session = useContext(IcecatSessionContext);
  if (!session) throw new Error('useIcecatSession must be used within an IcecatSessionProvider');
  return session;
}
