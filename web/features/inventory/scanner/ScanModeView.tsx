import { ScanBarcode } from 'lucide-react';
import type { RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { ScanMode } from './BarcodeScanner';

/** The camera's picture with its frame, or the hint for a hardware reader; typed input has none. */
export function ScanModeView({ mode, videoRef, cameraProblem }: { mode: ScanMode; videoRef: RefObject<HTMLVideoElement | null>; cameraProblem: string | null }) {
  const { t } = useT('inventory');
  if (mode === 'camera')
    return (
      <div className="camera-view">
        <video ref={videoRef} muted playsInline />
        <span className="scan-frame">
          <i />
        </span>
        <small>{t('scanner.frameHint')}</small>
        {cameraProblem && <p role="alert">{t(`scanner.camera.${cameraProblem}`)}</p>}
      </div>
    );
  if (mode === 'reader')
    return (
      <div className="reader-panel">
        <ScanBarcode size={30} aria-hidden="true" />
        <strong>{t('scanner.readerTitle')}</strong>
        <span>{t('scanner.readerText')}</span>
      </div>
    );
  return null;
}
