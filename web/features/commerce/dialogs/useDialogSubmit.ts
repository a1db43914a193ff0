import { useState, type FormEvent } from 'react';
import { siteErrorMessage } from '../model/SiteServiceError';

/** What a submit does: send (and close on success), refuse with a problem, or close with nothing to send. */
export type SubmitOutcome = { send: () => Promise<unknown> } | { refuse: string } | 'close';

/** A dialog's sending state: busy while it works, a failure in the app's words, closed on success. */
export function useDialogSubmit(onClose: () => void) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const submit = (decide: () => SubmitOutcome) => async (event: FormEvent) => {
    event.preventDefault();
    if (busy) return;
    const outcome = decide();
    if (outcome === 'close') return onClose();
    if ('refuse' in outcome) return setError(outcome.refuse);
    setError(null);
    setBusy(true);
    try {
      await outcome.send();
      onClose();
    } catch (failure) {
      setError(siteErrorMessage(failure));
      setBusy(false);
    }
  };
  return { busy, error, setError, submit };
}
