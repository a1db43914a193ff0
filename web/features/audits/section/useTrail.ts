import { useCallback, useEffect, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { AuditsService } from '../api/AuditsService';
import { appendOlderEvents } from '../trail/filterTrail';
import type { TrailEvent } from '../trail/TrailEvent';
import { useLatestRun } from './useLatest';

export type TrailLoadState = 'loading' | 'ready' | 'error';

/** The loaded trail events: loaded again with the service and the language, older ones appended on demand. */
export function useTrail(service: AuditsService) {
  const { language } = useT('audit');
  const [events, setEvents] = useState<TrailEvent[]>([]);
  const [total, setTotal] = useState(0);
  const [state, setState] = useState<TrailLoadState>('loading');
  const [loadingOlder, setLoadingOlder] = useState(false);
  const [olderFailed, setOlderFailed] = useState(false);
  const olderRunning = useRef(false);
  const latest = useLatestRun();

  const load = useCallback(async () => {
    const current = latest();
    setState('loading');
    try {
      const page = await service.trail();
      if (!current()) return;
      setEvents(page.events);
      setTotal(page.total);
      setState('ready');
    } catch {
      if (!current()) return;
      setEvents([]);
      setTotal(0);
      setState('error');
    }
  }, [service, latest]);

  useEffect(() => {
    void load();
  }, [load, language]);

  const loadOlder = useCallback(async () => {
    if (olderRunning.current) return;
    olderRunning.current = true;
    setLoadingOlder(true);
    setOlderFailed(false);
    try {
      const page = await service.trail(events.length);
      setEvents((loaded) => appendOlderEvents(loaded, page.events));
      setTotal(page.total);
    } catch {
      setOlderFailed(true);
    } finally {
      olderRunning.current = false;
      setLoadingOlder(false);
    }
  }, [service, events.length]);

  return { events, total, state, loadingOlder, olderFailed, partial: total > events.length, load, loadOlder };
}
