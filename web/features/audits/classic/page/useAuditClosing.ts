import { useRef, useState } from 'react';
import type { PageToasts } from '../../../../core/classic/PageToasts';
import { classicAuditRequests } from './classicAuditRequests';
import type { CloseAction } from './closeConfirmation';
import type { AuditSession } from './useAuditSession';

/** Complete or cancel, asked first while units are unaccounted for; one close at a time. */
export function useAuditClosing(session: AuditSession, toasts: PageToasts) {
  const [closing, setClosing] = useState<CloseAction | null>(null);
  const [awaitingConfirmation, setAwaitingConfirmation] = useState<CloseAction | null>(null);
  const closingRef = useRef(false);

  const send = async (action: CloseAction) => {
    const auditId = session.selectedId;
    if (!auditId || closingRef.current) return;
    closingRef.current = true;
    setClosing(action);
    try {
      session.applyClose(await classicAuditRequests.close(auditId, action));
      toasts.showSuccess(action === 'complete' ? 'Audit completed.' : 'Audit cancelled.');
    } catch {
      toasts.showError('Could not close the audit. Please try again.');
    } finally {
      closingRef.current = false;
      setClosing(null);
    }
  };

  const requestClose = (action: CloseAction) => {
    if (session.summaryRef.current.unaccounted_count > 0) setAwaitingConfirmation(action);
    else void send(action);
  };

  const confirm = () => {
    const action = awaitingConfirmation;
    setAwaitingConfirmation(null);
    if (action) void send(action);
  };

  return { closing, awaitingConfirmation, requestClose, confirm, dismiss: () => setAwaitingConfirmation(null) };
}
