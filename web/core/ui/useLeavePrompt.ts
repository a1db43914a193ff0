import { useEffect } from 'react';

/**
 * While `active`, leaving or reloading the page asks first: a save still under way would end with the
 * page, and nothing would say whether it was stored.
 */
export function useLeavePrompt(active: boolean) {
  useEffect(() => {
    if (!active) return;
    const ask = (event: BeforeUnloadEvent) => {
      event.preventDefault();
      // Older engines ask only when a return value is set.
      event.returnValue = '';
    };
    window.addEventListener('beforeunload', ask);
    return () => window.removeEventListener('beforeunload', ask);
  }, [active]);
}
