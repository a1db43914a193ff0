import { useContext, useMemo } from 'react';
import { useApiSession } from '../session/ApiSessionContext';
import { StoreContext } from '../session/storeContextValue';
import { sessionScope, type SessionScope } from './sessionKeys';

/** The current workspace and store; a reader outside the suite's store (a lone test) has a scope of its own. */
export function useSessionScope(): SessionScope {
  const tenantId = useApiSession()?.tenantId;
  const storeId = useContext(StoreContext)?.currentStore.id ?? '';
  return useMemo(() => sessionScope(tenantId, storeId), [tenantId, storeId]);
}
