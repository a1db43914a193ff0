import { useCallback, useEffect, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { AuditsService } from '../api/AuditsService';
import type { CountSession } from '../model/CountSession';
import { countKeyOf } from '../model/countKeyOf';
import type { CountAction } from '../count/CountAction';
import { useLatestRun } from './useLatest';
import { AuditError } from '../model/AuditError';

export interface CountSessionsState {
  sessions: CountSession[];
  error: string | null;
  loaded: boolean;
}

/** The workspace's counts: loaded with the service, and each change put first in place of the old one. */
export function useCountSessions(service: AuditsService, remote: boolean) {
  const [state, setState] = useState<CountSessionsState>({ sessions: [], error: null, loaded: false });
  const latest = useLatestRun();

  const reload = useCallback(async () => {
    const current = latest();
    try {
      const sessions = await service.list();
      if (current()) setState({ sessions, error: null, loaded: true });
      return sessions;
    } catch (failure) {
      const error = failure instanceof AuditError ? failure.message : translate('audit', 'runs.loadErrorFallback');
      if (current()) setState({ sessions: [], error, loaded: true });
      return [];
    }
  }, [service, latest]);

  useEffect(() => {
    setState((previous) => ({ ...previous, loaded: false }));
    void reload();
  }, [reload]);

  const act = useCallback(
    async (session: CountSession, action: CountAction): Promise<CountSession> => {
      const changed = await runAction(service, countKeyOf(session, remote), action);
      setState((previous) => ({ ...previous, sessions: [changed, ...previous.sessions.filter((s) => s.id !== changed.id)] }));
      return changed;
    },
    [service, remote],
  );

  return { ...state, reload, act };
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
