import { useCallback, useEffect, useRef, type RefObject } from 'react';
import { PANEL, PANEL_TITLE, FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';
import type { ScanOutcome } from '../rules/classicAuditTypes';
import { useClassicScanQueue, type ScanBoxStatus } from './useClassicScanQueue';

interface AuditScanBoxProps {
  auditId: string;
  pageRoot: RefObject<HTMLElement | null>;
  onOutcome: (outcome: ScanOutcome) => void;
  onUncertainScan: () => void;
}

const STATUS_TONES: Record<ScanBoxStatus['tone'], string> = {
  idle: 'text-slate-500',
  info: 'text-slate-500',
  success: 'text-green-800',
  error: 'text-red-600',
};

/** Keeps the focus for a hand scanner: it comes back unless another control of the page took it. */
export function AuditScanBox({ auditId, pageRoot, onOutcome, onUncertainScan }: AuditScanBoxProps) {
  const input = useRef<HTMLInputElement>(null);
  const focusInput = useCallback(() => input.current?.focus(), []);
  const scans = useClassicScanQueue({ auditId, onOutcome, onUncertainScan, focusInput });

  useEffect(focusInput, [focusInput]);

  return (
    <section aria-labelledby="audit-scan-title" className={PANEL}>
      <h2 id="audit-scan-title" className={PANEL_TITLE}>
        Scan units
      </h2>
      <form
        className="mt-4"
        onSubmit={(event) => {
          event.preventDefault();
          scans.submit();
        }}
      >
        <label className={FIELD_LABEL}>
          Scan a unit
          <input
            ref={input}
            className={`${FIELD} font-mono`}
            maxLength={64}
            autoComplete="off"
            aria-describedby="audit-scan-hint"
            value={scans.input}
            onChange={(event) => scans.setInput(event.target.value)}
            onBlur={(event) => {
              const next = event.relatedTarget;
              if (!next || !pageRoot.current?.contains(next)) requestAnimationFrame(focusInput);
            }}
          />
        </label>
        <p id="audit-scan-hint" className="mt-1 text-xs text-slate-500">
          Scan or type a store serial and press Enter.
        </p>
      </form>
      <p role="status" aria-live="polite" className={`mt-3 min-h-5 text-sm font-medium ${STATUS_TONES[scans.status.tone]}`}>
        {scans.status.text}
      </p>
      <h3 className="mt-4 text-sm font-semibold text-slate-700">Recent scans</h3>
      {scans.recent.length === 0 ? (
        <p className="mt-1 text-sm text-slate-500">No scans yet.</p>
      ) : (
        <ul aria-label="Recent scans" className="mt-1 flex flex-col gap-1 text-sm">
          {scans.recent.map((scan, index) => (
            <li key={`${index}-${scan.code}`} className="flex items-center gap-3">
              <span className="font-mono">{scan.code}</span>
              <span className="text-xs uppercase text-slate-500">{scan.outcome}</span>
              <span className="text-slate-700">{scan.productName}</span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
