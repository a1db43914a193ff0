import { useEffect, useMemo, useRef, useState } from 'react';
import type { AiAvailability } from '../session/AiAvailability';
import { useWorkspace } from '../workspace/useWorkspace';
import { isAiConfigured } from './aiBaseUrl';
import { checkAiHealth } from './checkAiHealth';

const CHECK_EVERY_MS = 60_000;

/** Whether AI can be offered now: configured in this build and answering its health check. */
export function useAiAvailability(): AiAvailability {
  const { needsSelection } = useWorkspace();
  const configured = isAiConfigured();
  const [reachable, setReachable] = useState(false);
  const checking = useRef(false);

  useEffect(() => {
    if (!configured) {
      setReachable(false);
      return;
    }
    let mounted = true;
    const check = () => {
      if (checking.current) return;
      checking.current = true;
      void checkAiHealth().then((healthy) => {
        checking.current = false;
        if (mounted) setReachable(healthy);
      });
    };
    const offline = () => setReachable(false);
    check();
    const timer = setInterval(check, CHECK_EVERY_MS);
    window.addEventListener('online', check);
    window.addEventListener('focus', check);
    window.addEventListener('offline', offline);
    return () => {
      mounted = false;
      clearInterval(timer);
      window.removeEventListener('online', check);
      window.removeEventListener('focus', check);
      window.removeEventListener('offline', offline);
    };
  }, [configured]);

  const live = configured && reachable;
  return useMemo(
    () => ({ configured, reachable: live, ready: live, needsWorkspace: needsSelection }),
    [configured, live, needsSelection],
  );
}
