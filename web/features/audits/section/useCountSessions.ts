import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import type { AuditsService } from '../api/AuditsService';
import type { CountSession } from '../model/CountSession';
import { countKeyOf } from '../model/countKeyOf';
import type { CountAction } from '../count/CountAction';
import { AuditError } from '../model/AuditError';

const NO_SESSIONS: CountSession[] = [];
const errorText = (failure: unknown) => (failure instanceof AuditError ? failure.message : translate('audit', 'runs.loadErrorFallback'));

/** The workspace's counts: loaded with the service, and each change put first in place of the old one. */
export function useCountSessions(service: AuditsService, remote: boolean) {
  const load = useCallback(() => service.list(), [service]);
  const { status, error, data, refresh, afterWrite, update } = useSectionData({ load, empty: NO_SESSIONS, errorText });

  const act = useCallback(
    async (session: CountSession, action: CountAction): Promise<CountSession> => {
      const changed = await runAction(service, countKeyOf(session, remote), action);
      update((sessions) => [changed, ...sessions.filter((s) => s.id !== changed.id)]);
      return changed;
    },
    [service, remote, update],
  );

  return { sessions: status === 'error' ? NO_SESSIONS : data, error, loaded: status !== 'loading', reload: refresh, afterWrite, act };
}

function runAction(service: AuditsService, key: string, action: CountAction): Promise<CountSession> {
  switch (action.type) {
    case 'scan':
      return service.scan(key, action.code);
    case 'count':
      return service.setCount(key, action.productKey, action.quantity);
    case 'missing':
      return service.markMissing(key, action.productKey);
    case 'complete':
      return service.complete(key);
    default:
      return service.cancel(key);
  }
}
