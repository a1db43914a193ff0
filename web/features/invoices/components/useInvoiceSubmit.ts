import { useState } from 'react';
import { invoiceFailureMessage } from '../rules/invoiceFailureMessage';

/** A dialog's submit: busy while it runs, and its failure as the service's message or the dialog's own text. */
export function useInvoiceSubmit(fallbackKey: string) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const run = async (work: () => Promise<void>) => {
    setError(null);
    setBusy(true);
    try {
      await work();
    } catch (failure) {
      setError(invoiceFailureMessage(failure, fallbackKey));
    } finally {
      setBusy(false);
    }
  };
  return { busy, error, clearError: () => setError(null), run };
}
