import { Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { CATALOG_SOURCE_NAMES } from '../catalog/catalogSourceNames';

export type LookupStatus = 'idle' | 'loading' | 'found' | 'missing' | 'empty' | 'invalid' | 'error';

export interface ProductLookupPanelProps {
  editing: boolean;
  barcode: string;
  onBarcode: (barcode: string) => void;
  status: LookupStatus;
  source: string;
  onFind: () => void;
}

/** Fills the product's details from the catalogue by barcode. */
export function ProductLookupPanel({ editing, barcode, onBarcode, status, source, onFind }: ProductLookupPanelProps) {
  const { t } = useT('inventory');
  const statusText: Partial<Record<LookupStatus, string>> = {
    // The shared catalogue's name is a phrase, so it is said in the interface's language; brand names stay.
    found: t('drawer.lookup.found', { source: source === CATALOG_SOURCE_NAMES.MANUAL ? t('drawer.lookup.sharedCatalog') : source }),
    missing: t('drawer.lookup.missing'),
    empty: t('drawer.lookup.empty'),
    invalid: t('barcodeHint'),
    error: t('drawer.lookup.error'),
  };
  const loading = status === 'loading';
  return (
    <section className="product-lookup">
      <h3>
        {editing ? t('drawer.lookup.editTitle') : t('drawer.lookup.addTitle')} <small>{t('drawer.lookup.optional')}</small>
      </h3>
      <p>{t('drawer.lookup.intro')}</p>
      <label>
        <span>{t('drawer.lookup.barcodeField')}</span>
        <input
          type="text"
          inputMode="numeric"
          aria-label={t('drawer.lookup.barcodeLabel')}
          placeholder={t('drawer.lookup.barcodePlaceholder')}
          value={barcode}
          onChange={(event) => onBarcode(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== 'Enter') return;
            // Enter looks the code up instead of submitting the form.
            event.preventDefault();
            if (!loading) onFind();
          }}
        />
      </label>
      <button type="button" className="button button--secondary" disabled={loading} onClick={onFind}>
        {loading ? <span className="product-lookup-spinner" aria-hidden="true" /> : <Search size={16} aria-hidden="true" />}
        {loading ? t('drawer.lookup.looking') : t('drawer.lookup.find')}
      </button>
      <p className={`product-lookup-status product-lookup-status--${status}`} aria-live="polite">
        {statusText[status] ?? ''}
      </p>
      <p className="product-serial-hint">{t('drawer.lookup.catalogHint')}</p>
    </section>
  );
}
