import { Barcode, Printer } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { ProductsService } from '../api/ProductsService';
import { useProductSerials } from '../detail/useProductSerials';
import type { Product } from '../model/Product';
import { labelFormatOf, formatsForPrinter, type LabelFormatId, type LabelPrinterKind } from './labelFormats';
import { readLabelFormat, saveLabelFormat } from './labelFormatStorage';
import { clampLabelCount } from './labelSelection';
import { printHtmlDocument } from './printHtmlDocument';
import { saveSerialLabelSet } from './saveSerialLabelSet';
import { serialLabelDocument } from './serialLabelDocument';
import { serialLabelSetOf } from './serialLabelSetOf';
import { SerialLabelEmpty } from './SerialLabelEmpty';
import '../../../styles/inventoryDetail.css';
import { DialogHeader } from '../../../core/section/DialogHeader';

export interface SerialLabelDialogProps {
  product: Product | null;
  /** The store whose workspace storage keeps the print history. */
  storeId: string;
  repository: ProductsService;
  onClose: () => void;
  onPrint?: (html: string) => void;
}

export function SerialLabelDialog({ product, ...rest }: SerialLabelDialogProps) {
  if (!product) return null;
  return <OpenSerialLabelDialog product={product} {...rest} />;
}

function OpenSerialLabelDialog({ product, storeId, repository, onClose, onPrint = printHtmlDocument }: SerialLabelDialogProps & { product: Product }) {
  const { t } = useT('inventory');
  const [formatId, setFormatId] = useState<LabelFormatId>(readLabelFormat);
  const { serials, loading, busy, error, missing, generate } = useProductSerials(repository, product);
  const [count, setCount] = useState(0);

  useEffect(() => setCount(serials.length), [serials.length]);

  const format = labelFormatOf(formatId);
  const selected = useMemo(() => serials.slice(0, count).map((serial) => serial.storeSerial), [serials, count]);
  const html = useMemo(
    () => (selected.length > 0 ? serialLabelDocument(serialLabelSetOf(product, selected), formatId) : ''),
    [product, selected, formatId],
  );

  const choose = (id: LabelFormatId) => {
    setFormatId(id);
    saveLabelFormat(id);
  };

  const print = () => {
    if (selected.length === 0) return;
    const set = serialLabelSetOf(product, selected);
    saveSerialLabelSet(storeId, set);
    onPrint(serialLabelDocument(set, formatId));
  };

  const formatName = (id: LabelFormatId) => t(`labels.formats.${id}`, { defaultValue: labelFormatOf(id).name });
  const perSheet = format.sheet ? format.sheet.columns * format.sheet.rows : 0;
  const hint = !format.sheet
    ? t('labels.labelHint')
    : selected.length > 0
      ? t('labels.sheetHintCount', { count: Math.ceil(selected.length / perSheet) })
      : t('labels.sheetHint');
  const modelSerial = product.serialNumber?.trim();

  return (
    <ModalDialog overlayClassName="inventory-confirm-overlay" className="serial-label-modal" labelledBy="serial-label-title" onDismiss={onClose}>
      <DialogHeader
        className="serial-label-header"
        icon={<Barcode size={20} aria-hidden="true" />}
        titleId="serial-label-title"
        title={t('labels.title')}
        close={{ label: t('labels.close'), className: 'row-action', onClose }}
      />
      <div className="serial-label-summary">
        <p>
          <span>{t('labels.product')}</span> <strong>{product.name}</strong>
        </p>
        {modelSerial && (
          <p>
            <span>{t('labels.modelSerial')}</span> <strong>{modelSerial}</strong>
          </p>
        )}
        <p>
          <span>{t('labels.labels')}</span> <strong>{t('labels.ofUnits', { printed: selected.length, count: product.quantity })}</strong>
        </p>
        <label>
          {t('labels.toPrint')}
          <input
            type="number"
            min={1}
            max={serials.length}
            step={1}
            value={count === 0 ? '' : count}
            disabled={serials.length === 0}
            onChange={(event) => setCount(clampLabelCount(event.target.value, serials.length))}
          />
        </label>
        <label>
          {t('labels.printer')}
          <select value={format.printer} onChange={(event) => choose(formatsForPrinter(event.target.value as LabelPrinterKind)[0])}>
            <option value="label">{t('labels.labelPrinter')}</option>
            <option value="sheet">{t('labels.sheetPrinter')}</option>
          </select>
        </label>
        <label>
          {t('labels.size')}
          <select value={formatId} onChange={(event) => choose(event.target.value as LabelFormatId)}>
            {formatsForPrinter(format.printer).map((id) => (
              <option key={id} value={id}>
                {formatName(id)}
              </option>
            ))}
          </select>
        </label>
      </div>
      <p className="serial-label-printer-hint">{hint}</p>
      {error && <p className="inventory-serials-error">{error}</p>}
      {missing > 0 && !loading && (
        <div className="serial-label-missing">
          <p>{t('labels.missing', { count: missing })}</p>
          <button type="button" className="button button--secondary" disabled={busy} onClick={() => void generate(missing)}>
            {busy ? t('labels.generating') : t('labels.generate', { count: missing })}
          </button>
        </div>
      )}
      <div className={`serial-label-grid ${html ? 'serial-label-grid--document' : 'serial-label-grid--empty'}`}>
        {html ? (
          <iframe className="serial-label-frame" title={t('labels.preview')} srcDoc={html} />
        ) : (
          <SerialLabelEmpty loading={loading} quantity={product.quantity} serialCount={serials.length} />
        )}
      </div>
      <footer className="serial-label-footer">
        <button type="button" className="button button--secondary" onClick={onClose}>
          {t('labels.close')}
        </button>
        <button type="button" className="button button--primary" disabled={selected.length === 0} onClick={print}>
          <Printer size={16} aria-hidden="true" />
          {t('labels.print')}
        </button>
      </footer>
    </ModalDialog>
  );
}
