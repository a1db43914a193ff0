import { useMemo } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createProductService } from '../api/createProductService';

/** One products service per store and API session. */
export function useInventoryService() {
  const session = useApiSession();
  const { currentStore } = useStore();
  return useMemo(() => createProductService(currentStore, session), [currentStore, session]);
}
