import { useMemo } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createAuditService } from '../api/createAuditService';

/** The audit service of the current store and API session, made again when either changes. */
export function useAuditService() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createAuditService(currentStore, session), [currentStore, session]);
  return { service, session, store: currentStore };
}
