import { Camera, Keyboard, ScanBarcode, ScanLine, X } from 'lucide-react';
import { useCallback, useEffect, useRef, useState, type RefObject } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../../../core/i18n/useT';
import { useBarcodeCamera } from '../../../core/scan/useBarcodeCamera';
import type { ProductIntake } from '../api/ProductsService';
import type { Product } from '../model/Product';
import { demoProductLookup } from './demoProductLookup';
import { findInCatalog } from './findInCatalog';
import { ReceiveUnitsForm } from './ReceiveUnitsForm';
import { GTIN_PATTERN } from './scanRules';
import { ScanReceiveForm } from './ScanReceiveForm';
import { ScanResult } from './ScanResult';
import { failureMessage } from '../../../core/errors/failureMessage';

export type ScanMode = 'camera' | 'reader' | 'manual';
type SearchStatus = 'idle' | 'searching' | 'not-found';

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

const MODES: ReadonlyArray<{ mode: ScanMode; Icon: typeof Camera }> = [
  { mode: 'camera', Icon: Camera },
  { mode: 'reader', Icon: ScanBarcode },
  { mode: 'manual', Icon: Keyboard },
];


/** Finds a product by barcode or SKU from a camera, a hardware reader or typed input, and acts on it. */
export function BarcodeScanner(props: BarcodeScannerProps) {
  if (!props.open) return null;
  return createPortal(<ScannerDialog {...props} />, document.body);
}

function ScannerDialog({ onClose, onAdd, returnFocusRef, actionLabel, actionKind = 'add', catalog, lookup, onReceive, onReceiveUnits }: BarcodeScannerProps) {
  const { t } = useT('inventory');
  const [mode, setMode] = useState<ScanMode>('camera');
  const [text, setText] = useState('');
  const [status, setStatus] = useState<SearchStatus>('idle');
  const [found, setFound] = useState<Product | null>(null);
  const [searchError, setSearchError] = useState('');
  const [receivingUnits, setReceivingUnits] = useState(false);
  const [receiveKey, setReceiveKey] = useState(0);
  const searching = useRef(false);
  const closeRef = useRef<HTMLButtonElement>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  const videoRef = useRef<HTMLVideoElement>(null);

  const close = useCallback(() => {
    onClose();
    returnFocusRef?.current?.focus();
  }, [onClose, returnFocusRef]);

  useEffect(() => closeRef.current?.focus(), []);
  useEffect(() => {
    if (mode !== 'camera') searchRef.current?.focus();
  }, [mode]);
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') close();
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [close]);

  const search = async (given?: string) => {
    const code = (given ?? text).trim();
    if (!code || searching.current) return;
    searching.current = true;
    setStatus('searching');
    setFound(null);
    setSearchError('');
    setReceivingUnits(false);
    setReceiveKey((key) => key + 1);
    try {
      const product = lookup ? await lookup(code) : catalog ? findInCatalog(catalog, code.toLowerCase()) : await demoProductLookup(code);
      setFound(product);
      setStatus(product ? 'idle' : 'not-found');
    } catch (failure) {
      // A failed lookup ends the search like any other, with its reason shown.
      const reason = failureMessage(failure);
      setSearchError(reason ? t('scanner.searchFailed', { reason }) : t('scanner.searchFailedNoReason'));
      setStatus('idle');
    } finally {
      searching.current = false;
    }
  };

  const cameraProblem = useBarcodeCamera({
    active: mode === 'camera',
    videoRef,
    busy: () => searching.current,
    onCode: (code) => {
      setText(code);
      void search(code);
    },
  });

  const chooseMode = (next: ScanMode) => {
    setMode(next);
    setFound(null);
    setReceivingUnits(false);
    setStatus('idle');
    setSearchError('');
  };

  const canReceiveNew = onReceive !== undefined && status === 'not-found' && GTIN_PATTERN.test(text.trim());
  const label = actionLabel ?? t('scanner.addToInvoice');

  return (
    <div
      className="inventory-module scan-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) close();
      }}
    >
      <section className="scan-modal" role="dialog" aria-modal="true" aria-labelledby="scan-title">
        <header>
          <span className="scan-modal-icon">
            <ScanLine size={18} aria-hidden="true" />
          </span>
          <h2 id="scan-title">{t('scanner.title')}</h2>
          <button ref={closeRef} type="button" className="scan-close" aria-label={t('scanner.close')} onClick={close}>
            <X size={18} aria-hidden="true" />
          </button>
        </header>
        <div className="scan-tabs" role="tablist">
          {MODES.map(({ mode: tab, Icon }) => (
            <button
              key={tab}
              type="button"
              role="tab"
              aria-selected={mode === tab}
              className={mode === tab ? 'active' : undefined}
              onClick={() => chooseMode(tab)}
            >
              <Icon size={16} aria-hidden="true" />
              {t(`scanner.modes.${tab}`)}
            </button>
          ))}
        </div>
        <div className="scan-body">
          {mode === 'camera' && (
            <div className="camera-view">
              <video ref={videoRef} muted playsInline />
              <span className="scan-frame">
                <i />
              </span>
              <small>{t('scanner.frameHint')}</small>
              {cameraProblem && <p role="alert">{t(`scanner.camera.${cameraProblem}`)}</p>}
            </div>
          )}
          {mode === 'reader' && (
            <div className="reader-panel">
              <ScanBarcode size={30} aria-hidden="true" />
              <strong>{t('scanner.readerTitle')}</strong>
              <span>{t('scanner.readerText')}</span>
            </div>
          )}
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
          {searchError && (
            <p className="scan-message scan-message--error" role="alert">
              {searchError}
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
              receiving={onReceiveUnits && { open: receivingUnits, onToggle: () => setReceivingUnits((open) => !open) }}
            />
          )}
          {found && receivingUnits && onReceiveUnits && (
            <ReceiveUnitsForm
              key={receiveKey}
              product={found}
              autoFocus
              onCancel={() => setReceivingUnits(false)}
              onReceive={async (quantity, note) => {
                await onReceiveUnits(found, quantity, note);
                close();
              }}
            />
          )}
        </div>
      </section>
    </div>
  );
}
