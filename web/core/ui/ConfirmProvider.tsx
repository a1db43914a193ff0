import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { ConfirmContext } from './ConfirmContext';
import type { ConfirmOptions } from './confirmOptions';
import { ConfirmPrompt } from './ConfirmPrompt';

interface OpenPrompt {
  id: number;
  options: ConfirmOptions;
  resolve: (answer: boolean) => void;
}

/** One prompt at a time: a newer one replaces the open one, whose caller then hears "no". */
export function ConfirmProvider({ children }: { children: ReactNode }) {
  const [prompt, setPrompt] = useState<OpenPrompt | null>(null);
  const open = useRef<OpenPrompt | null>(null);
  const nextId = useRef(0);

  const confirm = useCallback(
    (options: ConfirmOptions) =>
      new Promise<boolean>((resolve) => {
        open.current?.resolve(false);
        nextId.current += 1;
        open.current = { id: nextId.current, options, resolve };
        setPrompt(open.current);
      }),
    [],
  );

  const settle = useCallback((answer: boolean) => {
    const current = open.current;
    if (!current) return;
    open.current = null;
    setPrompt(null);
    current.resolve(answer);
  }, []);

  useEffect(
    () => () => {
      open.current?.resolve(false);
      open.current = null;
    },
    [],
  );

  return (
    <ConfirmContext.Provider value={confirm}>
      {children}
      {prompt && <ConfirmPrompt key={prompt.id} options={prompt.options} settle={settle} />}
    </ConfirmContext.Provider>
  );
}
