import { useCallback, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { CountSession } from '../model/CountSession';
import { playScanBeep } from './playScanBeep';
import { scanResult } from './scanResult';
import { AuditError } from '../model/AuditError';

export const SCAN_LOG_SIZE = 6;

export interface ScanLogEntry {
  id: number;
  ok: boolean;
  text: string;
}

export interface ScanNotice {
  tone: 'ok' | 'warn';
  text: string;
}

interface ScanQueueOptions {
  current: () => CountSession;
  scan: (code: string) => Promise<CountSession>;
  onAnswer: (session: CountSession) => void;
  onError: (message: string) => void;
  onBusy: (busy: boolean) => void;
  onIdle: () => void;
}

/** Codes sent strictly one after another in arrival order; each answer is told, logged and sounded. */
export function useScanQueue({ current, scan, onAnswer, onError, onBusy, onIdle }: ScanQueueOptions) {
  const queue = useRef<string[]>([]);
  const working = useRef(false);
  const accepted = useRef(new Set<string>());
  const nextId = useRef(1);
  const [notice, setNotice] = useState<ScanNotice | null>(null);
  const [log, setLog] = useState<ScanLogEntry[]>([]);

  const workOff = useCallback(async () => {
    working.current = true;
    while (queue.current.length) {
      const code = queue.current.shift()!;
      const before = current();
      onBusy(true);
      onError('');
      try {
        const after = await scan(code);
        onAnswer(after);
        const result = scanResult(before, after, code, accepted.current);
        if (result.ok) accepted.current.add(code.toLowerCase());
        setNotice({ tone: result.ok ? 'ok' : 'warn', text: `${result.message} · ${code}` });
        setLog((entries) => [{ id: nextId.current++, ok: result.ok, text: `${code} · ${result.message}` }, ...entries].slice(0, SCAN_LOG_SIZE));
        playScanBeep(result.ok);
      } catch (failure) {
        onError(failure instanceof AuditError ? failure.message : translate('audit', 'count.scanSaveError', { code }));
        playScanBeep(false);
      }
    }
    working.current = false;
    onBusy(false);
    onIdle();
  }, [current, scan, onAnswer, onError, onBusy, onIdle]);

  const enqueue = useCallback(
    (code: string) => {
      const trimmed = code.trim();
      if (!trimmed) return;
      queue.current.push(trimmed);
      if (!working.current) void workOff();
    },
    [workOff],
  );

  return { enqueue, notice, log };
}
