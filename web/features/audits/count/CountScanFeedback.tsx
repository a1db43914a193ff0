import type { RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { ScanLogEntry, ScanNotice } from './useScanQueue';

export interface CountScanFeedbackProps {
  camera: boolean;
  videoRef: RefObject<HTMLVideoElement | null>;
  cameraScan: { error: string | null; running: boolean };
  notice: ScanNotice | null;
  log: readonly ScanLogEntry[];
}

/** The camera's preview, the last scan's answer and the ones before it. */
export function CountScanFeedback({ camera, videoRef, cameraScan, notice, log }: CountScanFeedbackProps) {
  const { t } = useT('audit');
  return (
    <>
      {camera && (
        <div className="audit-camera">
          <video ref={videoRef} muted playsInline aria-label={t('count.cameraPreview')} />
          {cameraScan.error ? <p role="alert">{cameraScan.error}</p> : <p>{cameraScan.running ? t('count.cameraRunning') : t('count.cameraStarting')}</p>}
        </div>
      )}
      {notice && (
        <p className={`audit-scan-notice audit-scan-notice--${notice.tone}`} role="status">
          {notice.text}
        </p>
      )}
      {log.length >= 2 && (
        <ol className="audit-scan-log" aria-label={t('count.recentScans')}>
          {log.slice(1).map((entry) => (
            <li key={entry.id} className={entry.ok ? 'is-ok' : 'is-warn'}>
              {entry.text}
            </li>
          ))}
        </ol>
      )}
    </>
  );
}
