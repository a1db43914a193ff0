import { useRef, useState } from 'react';
import { scanOutcomeMessage } from '../rules/classicAuditRules';
import type { ScanOutcome } from '../rules/classicAuditTypes';
import { CLASSIC_SCAN_TIMEOUT_MS, RECENT_SCANS_LIMIT, SCAN_QUEUE_LIMIT } from './auditPageLimits';
import { classicAuditRequests } from './classicAuditRequests';

export interface ScanBoxStatus {
  tone: 'idle' | 'success' | 'info' | 'error';
  text: string;
}

export interface RecentScan {
  code: string;
  outcome: string;
  productName: string | null;
}

const TIMED_OUT = Symbol('scan timed out');

function withinScanTimeout<T>(request: Promise<T>): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(TIMED_OUT), CLASSIC_SCAN_TIMEOUT_MS);
  });
  return Promise.race([request, timeout]).finally(() => clearTimeout(timer));
}

interface ScanQueueOptions {
  auditId: string;
  onOutcome: (outcome: ScanOutcome) => void;
  /** The service may record a scan it answers too late; what it holds is read again then, and once the answer lands. */
  onUncertainScan: () => void;
  focusInput: () => void;
}

/** One scan in flight, up to 20 codes waiting in order. */
export function useClassicScanQueue({ auditId, onOutcome, onUncertainScan, focusInput }: ScanQueueOptions) {
  const [input, setInput] = useState('');
  const [status, setStatus] = useState<ScanBoxStatus>({ tone: 'idle', text: '' });
  const [recent, setRecent] = useState<RecentScan[]>([]);
  const inFlight = useRef(false);
  const waiting = useRef<string[]>([]);

  const send = async (code: string) => {
    inFlight.current = true;
    const request = classicAuditRequests.submitScan(auditId, code);
    try {
      const outcome = await withinScanTimeout(request);
      setStatus(scanOutcomeMessage(outcome));
      setRecent((list) => [{ code: outcome.code ?? code, outcome: outcome.outcome, productName: outcome.product_name }, ...list].slice(0, RECENT_SCANS_LIMIT));
      onOutcome(outcome);
    } catch (failure) {
      setStatus({ tone: 'error', text: 'Scan failed. Try again.' });
      setInput(code);
      if (failure === TIMED_OUT) {
        onUncertainScan();
        request.then(onUncertainScan, onUncertainScan);
      }
    } finally {
      inFlight.current = false;
      focusInput();
      const next = waiting.current.shift();
      if (next !== undefined) void send(next);
    }
  };

  const submit = () => {
    const code = input;
    if (!code.trim()) {
      focusInput();
      return;
    }
    if (!inFlight.current) {
      setInput('');
      void send(code);
    } else if (waiting.current.length >= SCAN_QUEUE_LIMIT) {
      setStatus({ tone: 'error', text: 'Scan queue full. Try again.' });
    } else {
      waiting.current.push(code);
      setInput('');
    }
  };

  return { input, setInput, status, recent, submit };
}
