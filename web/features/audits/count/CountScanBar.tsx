import { Camera, LoaderCircle, ScanLine } from 'lucide-react';
import { useState, type RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';

export interface CountScanBarProps {
  inputRef: RefObject<HTMLInputElement | null>;
  /** Serial lines are scanned by serial rather than by barcode. */
  bySerial: boolean;
  scanning: boolean;
  camera: boolean;
  onCamera: () => void;
  onScan: (code: string) => void;
}

/** The typed or scanner-typed code, and the camera switch. */
export function CountScanBar({ inputRef, bySerial, scanning, camera, onCamera, onScan }: CountScanBarProps) {
  const { t } = useT('audit');
  const [input, setInput] = useState('');
  return (
    <form
      className="audit-scan-bar"
      onSubmit={(event) => {
        event.preventDefault();
        onScan(input);
        setInput('');
      }}
    >
      <label>
        <span>{t(bySerial ? 'count.scanLabelSerial' : 'count.scanLabel')}</span>
        <input ref={inputRef} value={input} autoComplete="off" placeholder={t('count.scanPlaceholder')} onChange={(event) => setInput(event.target.value)} />
      </label>
      <button type="submit" className="button button--primary" disabled={!input.trim()}>
        {scanning ? <LoaderCircle size={16} className="audit-spin" aria-hidden="true" /> : <ScanLine size={16} aria-hidden="true" />}
        {t('count.countButton')}
      </button>
      <button type="button" className={`button button--secondary${camera ? ' is-active' : ''}`} aria-pressed={camera} onClick={onCamera}>
        <Camera size={16} aria-hidden="true" />
        {camera ? t('count.stopCamera') : t('count.useCamera')}
      </button>
    </form>
  );
}
