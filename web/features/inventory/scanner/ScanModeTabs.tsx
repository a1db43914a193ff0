import { Camera, Keyboard, ScanBarcode } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { ScanMode } from './BarcodeScanner';

const MODES: ReadonlyArray<{ mode: ScanMode; Icon: typeof Camera }> = [
  { mode: 'camera', Icon: Camera },
  { mode: 'reader', Icon: ScanBarcode },
  { mode: 'manual', Icon: Keyboard },
];

/** Camera, hardware reader or typed input. */
export function ScanModeTabs({ mode, onMode }: { mode: ScanMode; onMode: (mode: ScanMode) => void }) {
  const { t } = useT('inventory');
  return (
    <div className="scan-tabs" role="tablist">
      {MODES.map(({ mode: tab, Icon }) => (
        <button key={tab} type="button" role="tab" aria-selected={mode === tab} className={mode === tab ? 'active' : undefined} onClick={() => onMode(tab)}>
          <Icon size={16} aria-hidden="true" />
          {t(`scanner.modes.${tab}`)}
        </button>
      ))}
    </div>
  );
}
