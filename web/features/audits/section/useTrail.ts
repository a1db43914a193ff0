import { useCallback, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useT } from '../../../core/i18n/useT';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
import type { AuditsService } from '../api/AuditsService';
import { appendOlderEvents } from '../trail/filterTrail';
import type { TrailPage } from '../trail/TrailEvent';

export type TrailLoadState = SectionDataStatus;

const NO_TRAIL: TrailPage = { events: [], total: 0 };
const errorText = () => translate('audit', 'trail.loadError');

/** The loaded trail events: loaded again with the service and the language, older ones appended on demand. */
export function useTrail(service: AuditsService) {
  const { language } = useT('audit');
  // The events carry their texts in the language shown: a new one is read again, the rows kept meanwhile.
  const load = useCallback(() => service.trail(), [service]);
  const { status, data, reading, refresh, update } = useSectionData({ load, query: language, empty: NO_TRAIL, errorText });
  const { events, total } = status === 'error' ? NO_TRAIL : data;
  const [loadingOlder, setLoadingOlder] = useState(false);
  const [olderFailed, setOlderFailed] = useState(false);
  const olderRunning = useRef(false);

  const loadOlder = useCallback(async () => {
    if (olderRunning.current) return;
    olderRunning.current = true;
    setLoadingOlder(true);
    setOlderFailed(false);
    try {
      const page = await service.trail(events.length);
      update((loaded) => ({ events: appendOlderEvents(loaded.events, page.events), total: page.total }));
    } catch {
      setOlderFailed(true);
    } finally {
      olderRunning.current = false;
      setLoadingOlder(false);
    }
  }, [service, events.length, update]);

  const state: TrailLoadState = reading ? 'loading' : status;
  return { events, total, state, loadingOlder, olderFailed, partial: total > events.length, load: refresh, loadOlder };
}
