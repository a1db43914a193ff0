import { useCallback, useEffect, useRef, useState } from 'react';

export interface SuccessMessage {
  text: string;
  detail?: string;
}

/** The detail view's banners; a success may clear itself after a while, a newer one cancels that. */
export function useDetailMessages() {
  const [success, setSuccess] = useState<SuccessMessage | null>(null);
  const [error, setError] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);

  const clearTimer = () => clearTimeout(timer.current);
  useEffect(() => clearTimer, []);

  const showSuccess = useCallback((text: string, clearAfterMs?: number, detail?: string) => {
    clearTimer();
    setSuccess({ text, detail });
    if (clearAfterMs) timer.current = setTimeout(() => setSuccess(null), clearAfterMs);
  }, []);

  const clearMessages = useCallback(() => {
    clearTimer();
    setSuccess(null);
    setError(null);
  }, []);

  return { success, error, setError, showSuccess, clearMessages };
}

export type DetailMessages = ReturnType<typeof useDetailMessages>;
