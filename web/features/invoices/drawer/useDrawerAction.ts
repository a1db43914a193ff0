import { useEffect, useState } from 'react';
import { invoiceFailureMessage } from '../rules/invoiceFailureMessage';

export type DrawerAction = 'email' | 'pdf' | 'contact' | 'cancel' | 'delete';
export type DrawerErrorArea = 'actions' | 'contact' | 'manage';

const AREA: Record<DrawerAction, DrawerErrorArea> = { email: 'actions', pdf: 'actions', contact: 'contact', cancel: 'manage', delete: 'manage' };

/** One running action at a time, its failure shown in the action's own area; both reset for another invoice. */
export function useDrawerAction(invoiceId: string | undefined) {
  const [running, setRunning] = useState<DrawerAction | null>(null);
  const [error, setError] = useState<{ area: DrawerErrorArea; message: string } | null>(null);

  useEffect(() => setError(null), [invoiceId]);

  const run = async (action: DrawerAction, work: () => Promise<void> | void) => {
    setRunning(action);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError({ area: AREA[action], message: invoiceFailureMessage(failure, 'drawer.genericError') });
    } finally {
      setRunning(null);
    }
  };

  const showError = (area: DrawerErrorArea, message: string) => setError({ area, message });
  const errorIn = (area: DrawerErrorArea) => (error?.area === area ? error.message : null);
  return { running, run, showError, errorIn };
}
