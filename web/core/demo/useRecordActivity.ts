import { useCallback } from 'react';
import { useApiSession } from '../session/ApiSessionContext';
import { useBusiness } from '../session/useBusiness';
import { useStore } from '../session/useStore';
import { recordLocalActivity } from './recordLocalActivity';

const TIME_FORMAT: Intl.DateTimeFormatOptions = { hour: 'numeric', minute: '2-digit' };

/** Writes the demo store's activity log; with an API session the service keeps its own. */
export function useRecordActivity() {
  const session = useApiSession();
  const { currentStore } = useStore();
  const user = useBusiness().name;
  return useCallback(
    (activity: string, reference: string, status = 'Completed') => {
      if (session) return;
      const time = new Intl.DateTimeFormat('en-US', TIME_FORMAT).format(new Date());
      recordLocalActivity(currentStore.id, { time, activity, reference, user, status });
    },
    [session, currentStore.id, user],
  );
}
