import { useCallback, useEffect, useRef, useState } from 'react';
import type { ServerCsvReport } from '../model/serverCsvReports';
import { saveServerReport } from './saveServerReport';
import { SERVER_REPORT_TEXTS } from './serverReportTexts';

export const STATUS_CLEAR_MS = 3000;

export interface ServerReportStatus {
  status: string | null;
  savedPath: string | null;
  error: string | null;
  /** The report downloading now, if any: one at a time. */
  running: ServerCsvReport['key'] | null;
}

const IDLE: ServerReportStatus = { status: null, savedPath: null, error: null, running: null };

/** Kept by the page, so a download runs on and shows its outcome across tab switches. */
export function useServerReports() {
  const [state, setState] = useState<ServerReportStatus>(IDLE);
  const running = useRef(false);
  const clearTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      clearTimeout(clearTimer.current);
    };
  }, []);

  const downloadServerReport = useCallback(async (report: ServerCsvReport) => {
    if (running.current) return;
    running.current = true;
    // An earlier success's clearing must not wipe this download's lines.
    clearTimeout(clearTimer.current);
    const texts = SERVER_REPORT_TEXTS[report.key];
    setState({ status: texts.progress, savedPath: null, error: null, running: report.key });
    try {
      const savedPath = await saveServerReport(report);
      if (!mounted.current) return;
      setState({ status: texts.success, savedPath: savedPath ? `Saved to: ${savedPath}` : null, error: null, running: null });
      clearTimer.current = setTimeout(() => setState((current) => ({ ...current, status: null, savedPath: null })), STATUS_CLEAR_MS);
    } catch {
      if (mounted.current) setState({ status: null, savedPath: null, error: texts.failure, running: null });
    } finally {
      running.current = false;
    }
  }, []);

  return { ...state, downloadServerReport };
}

export type ServerReports = ReturnType<typeof useServerReports>;
