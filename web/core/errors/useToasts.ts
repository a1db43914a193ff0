import { useCallback, useEffect, useRef, useState } from 'react';
import { classifyRequestError, type RequestErrorInfo } from './classifyRequestError';

export interface Toast {
  id: string;
  type: 'success' | 'error';
  message: string;
}

const TOAST_LIFETIME_MS = 5000;

const newToastId = () => `${Date.now()}-${Math.random().toString(36).slice(2, 9)}`;

/** A screen's own toast list: each toast lives 5 s unless dismissed; timers end with the screen. */
export function useToasts() {
  const [toasts, setToasts] = useState<Toast[]>([]);
  const timers = useRef(new Map<string, ReturnType<typeof setTimeout>>());

  useEffect(() => {
    const pending = timers.current;
    return () => {
      pending.forEach((timer) => clearTimeout(timer));
      pending.clear();
    };
  }, []);

  const dismiss = useCallback((id: string) => {
    const timer = timers.current.get(id);
    if (timer !== undefined) clearTimeout(timer);
    timers.current.delete(id);
    setToasts((list) => list.filter((toast) => toast.id !== id));
  }, []);

  const add = useCallback(
    (type: Toast['type'], message: string) => {
      const id = newToastId();
      setToasts((list) => [...list, { id, type, message }]);
      timers.current.set(
        id,
        setTimeout(() => dismiss(id), TOAST_LIFETIME_MS),
      );
    },
    [dismiss],
  );

  const showSuccess = useCallback((message: string) => add('success', message), [add]);
  const showError = useCallback((message: string) => add('error', message), [add]);

  const showErrorFromError = useCallback(
    (error: unknown): RequestErrorInfo => {
      const info = classifyRequestError(error);
      console.error('Request failed', {
        kind: info.kind,
        statusCode: info.statusCode,
        errorCode: info.errorCode,
        message: info.message,
        ...(info.requestId ? { requestId: info.requestId } : {}),
        ...(info.fieldErrors ? { fieldErrors: info.fieldErrors } : {}),
      });
      if (!info.suppressToast) {
        add('error', info.requestId ? `${info.message} (Request ID: ${info.requestId})` : info.message);
      }
      return info;
    },
    [add],
  );

  return { toasts, showSuccess, showError, showErrorFromError, dismiss };
}
