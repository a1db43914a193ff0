import { ScanLine } from 'lucide-react';
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { createPortal } from 'react-dom';
import { useT } from '../../../core/i18n/useT';
import { useBarcodeCamera } from '../../../core/scan/useBarcodeCamera';
import type { ProductIntake } from '../api/ProductsService';
import type { Product } from '../model/Product';
import { ReceiveUnitsForm } from './ReceiveUnitsForm';
import { GTIN_PATTERN } from './scanRules';
import { ScanModeTabs } from './ScanModeTabs';
import { ScanModeView } from './ScanModeView';
import { ScanReceiveForm } from './ScanReceiveForm';
import { ScanResult } from './ScanResult';
import { useScanSearch } from './useScanSearch';
import '../../../styles/scanner.css';
import { DialogHeader } from '../../../core/section/DialogHeader';

export type ScanMode = 'camera' | 'reader' | 'manual';

export interface BarcodeScannerProps {
  open: boolean;
  onClose: () => void;
  onAdd?: (sku: string) => void;
  returnFocusRef?: RefObject<HTMLElement | null>;
  actionLabel?: string;
  actionKind?: 'add' | 'show';
  catalog?: readonly Product[];
  lookup?: (code: string) => Promise<Product | null>;
  onReceive?: (intake: ProductIntake) => Promise<void>;
  onReceiveUnits?: (product: Product, quantity: number, note?: string) => Promise<void>;
}

/** Finds a product by barcode or SKU from a camera, a hardware reader or typed input, and acts on it. */
export function BarcodeScanner(props: BarcodeScannerProps) {
  if (!props.open) return null;
  return createPortal(<ScannerDialog {...props} />, document.body);
}

function ScannerDialog({ onClose, onAdd, returnFocusRef, actionLabel, actionKind = 'add', catalog, lookup, onReceive, onReceiveUnits }: BarcodeScannerProps) {
  const { t } = useT('inventory');
  const [mode, setMode] = useState<ScanMode>('camera');
  const scan = useScanSearch(lookup, catalog);
  const { text, setText, status, found, search } = scan;
  const searchRef = useRef<HTMLInputElement>(null);
  const videoRef = useRef<HTMLVideoElement>(null);

  const close = useCallback(() => {
    onClose();
    returnFocusRef?.current?.focus();
  }, [onClose, returnFocusRef]);

  useEffect(() => {
    if (mode !== 'camera') searchRef.current?.focus();
  }, [mode]);

  const cameraProblem = useBarcodeCamera({
    active: mode === 'camera',
    videoRef,
    busy: scan.busy,
    onCode: (code) => {
      setText(code);
      void search(code);
    },
  });

  const chooseMode = (next: ScanMode) => {
    setMode(next);
    scan.clear();
  };

  const canReceiveNew = onReceive !== undefined && status === 'not-found' && GTIN_PATTERN.test(text.trim());
  const label = actionLabel ?? t('scanner.addToInvoice');

  return (
    <ModalDialog overlayClassName="inventory-module scan-overlay" className="scan-modal" labelledBy="scan-title" onDismiss={close} initialFocus=".scan-close">
      <DialogHeader
        icon={
          <span className="scan-modal-icon">
            <ScanLine size={18} aria-hidden="true" />
          </span>
        }
        titleId="scan-title"
        title={t('scanner.title')}
        close={{ label: t('scanner.close'), className: 'scan-close', onClose: close }}
      />
      <ScanModeTabs mode={mode} onMode={chooseMode} />
      <div className="scan-body">
        <ScanModeView mode={mode} videoRef={videoRef} cameraProblem={cameraProblem} />
        <label className="scan-search" htmlFor="scan-search-input">
          {t('scanner.searchLabel')}
        </label>
        <div className="scan-search-row">
          <input
            id="scan-search-input"
            ref={searchRef}
            className="scan-product-search"
            type="text"
            placeholder={t('scanner.searchPlaceholder')}
            value={text}
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              void search();
            }}
          />
          <button type="button" disabled={!text.trim() || status === 'searching'} onClick={() => void search()}>
            {status === 'searching' && <span className="scan-spinner" aria-hidden="true" />}
            {t('scanner.search')}
          </button>
        </div>
        {scan.searchError && (
          <p className="scan-message scan-message--error" role="alert">
            {scan.searchError}
          </p>
        )}
        {status === 'not-found' && !canReceiveNew && (
          <p className="scan-message" role="status">
            {t('scanner.notFound')}
            {onReceive && <> {t('scanner.receiveHint')}</>}
          </p>
        )}
        {canReceiveNew && onReceive && <ScanReceiveForm key={text.trim()} code={text} onReceive={onReceive} onReceived={close} />}
        {found && (
          <ScanResult
            product={found}
            actionLabel={label}
            actionKind={actionKind}
            onAction={() => {
              onAdd?.(found.sku);
              close();
            }}
            receiving={onReceiveUnits && { open: scan.receivingUnits, onToggle: () => scan.setReceivingUnits((open) => !open) }}
          />
        )}
        {found && scan.receivingUnits && onReceiveUnits && (
          <ReceiveUnitsForm
            key={scan.receiveKey}
            product={found}
            autoFocus
            onCancel={() => scan.setReceivingUnits(false)}
            onReceive={async (quantity, note) => {
              await onReceiveUnits(found, quantity, note);
              close();
            }}
          />
        )}
      </div>
    </ModalDialog>
  );
}
