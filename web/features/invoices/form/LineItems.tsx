import { Plus, ScanLine } from 'lucide-react';
import { useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { ComboboxOption } from '../../../core/ui/comboboxOption';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { type Product, BarcodeScanner } from '../../inventory/index';
import type { CustomItem } from '../presets/CustomItem';
import { invoiceText } from '../rules/invoiceText';
import { blankLine, scanIntoLines, serialSuggestions } from './formLines';
import type { InvoiceFormLine } from './InvoiceFormLine';
import { LineItemRow } from './LineItemRow';
import type { InvoiceFormState } from './InvoiceFormState';
import type { useCustomItemSave } from './useCustomItemSave';

export interface LineItemsProps {
  lines: InvoiceFormLine[];
  setLines: (update: (lines: InvoiceFormLine[]) => InvoiceFormLine[]) => void;
  products: readonly Product[];
  productsFailed?: boolean;
  onRetryProducts?: () => void;
  knownSerials: ReadonlyMap<string, readonly string[]>;
  customItems: readonly CustomItem[];
  saves: ReturnType<typeof useCustomItemSave>;
  scanText: string;
  setScanText: (text: string) => void;
  scannerOpen: boolean;
  setScannerOpen: (open: boolean) => void;
  form: FormState<InvoiceFormState>;
}

const productOption = (product: Product): ComboboxOption => ({ value: product.sku, label: product.name, keywords: product.barcode ? [product.barcode] : [] });

function firstBySku(products: readonly Product[]): Map<string, Product> {
  const map = new Map<string, Product>();
  for (const product of products) if (!map.has(product.sku)) map.set(product.sku, product);
  return map;
}

export function LineItems(props: LineItemsProps) {
  const { lines, setLines, products, knownSerials, customItems, saves, scanText, setScanText, form } = props;
  const { t } = useT('invoices');
  const [scanMessage, setScanMessage] = useState('');
  const scannerButton = useRef<HTMLButtonElement>(null);
  const productOptions = useMemo(() => products.map(productOption), [products]);
  const bySku = useMemo(() => firstBySku(products), [products]);

  const addCode = (code: string) => {
    const outcome = scanIntoLines(lines, products, code);
    if ('message' in outcome) {
      const { key, ...values } = outcome.message;
      setScanMessage(invoiceText(`form.scan.${key}`, values));
      return;
    }
    setScanMessage('');
    setLines(() => outcome.lines);
  };

  const addFromBox = () => {
    const code = scanText.trim();
    if (!code) return;
    setScanText('');
    addCode(code);
  };

  const onScanKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    addFromBox();
  };

  const reuse = (id: string) => {
    const item = customItems.find((candidate) => candidate.id === id);
    if (item) setLines((current) => [...current, { ...blankLine(true), productName: item.name, unitPrice: item.unitPrice }]);
  };

  return (
    <section className="new-invoice__items">
      <div className="new-invoice-items-heading">
        <h3 className="invoice-section-title">{t('form.lineItems')}</h3>
        <div className="invoice-scan-actions">
          <label className="invoice-scan-box">
            <ScanLine size={15} aria-hidden="true" />
            <input
              aria-label={t('form.scan.aria')}
              placeholder={t('form.scan.placeholder')}
              value={scanText}
              aria-invalid={scanMessage ? true : undefined}
              aria-describedby={scanMessage ? 'invoice-scan-error' : undefined}
              onChange={(event) => {
                setScanText(event.target.value);
                setScanMessage('');
              }}
              onKeyDown={onScanKey}
            />
          </label>
          <button type="button" className="button button--secondary button--sm" onClick={addFromBox}>
            {t('form.scan.add')}
          </button>
          <button ref={scannerButton} type="button" className="button button--secondary button--sm" onClick={() => props.setScannerOpen(true)}>
            <ScanLine size={15} aria-hidden="true" />
            {t('form.scan.scanner')}
          </button>
        </div>
      </div>
      {scanMessage && (
        <p id="invoice-scan-error" className="invoice-scan-error" role="alert">
          {scanMessage}
        </p>
      )}
      <div className="new-invoice-table">
        <div className="new-invoice-table__head">
          <span>{t('form.items.product')}</span>
          <span>{t('form.items.serial')}</span>
          <span>{t('form.items.qty')}</span>
          <span>{t('form.items.unitPrice')}</span>
          <span>{t('form.items.subtotal')}</span>
          <span />
        </div>
        {lines.map((line, index) => (
          <LineItemRow
            key={line.id}
            line={line}
            index={index}
            product={bySku.get(line.sku)}
            products={products}
            productOptions={productOptions}
            serials={serialSuggestions(knownSerials, lines, line)}
            hasKnownSerials={(knownSerials.get(line.sku)?.length ?? 0) > 0}
            form={form}
            saves={saves}
            onChange={(next) => setLines((current) => current.map((entry) => (entry.id === line.id ? next : entry)))}
            onRemove={() => setLines((current) => current.filter((entry) => entry.id !== line.id))}
          />
        ))}
      </div>
      {props.productsFailed && (
        <p className="invoice-inline-error" role="alert">
          {t('form.items.productsFailed')}{' '}
          {props.onRetryProducts && (
            <button type="button" className="invoice-inline-retry" onClick={props.onRetryProducts}>
              {t('form.items.retry')}
            </button>
          )}
        </p>
      )}
      <div className="new-invoice-add-row">
        <button type="button" className="new-invoice-add" onClick={() => setLines((current) => [...current, blankLine()])} {...form.field('lines')}>
          <Plus size={15} aria-hidden="true" />
          {t('form.items.addInventory')}
        </button>
        <button type="button" className="new-invoice-add" onClick={() => setLines((current) => [...current, blankLine(true)])}>
          <Plus size={15} aria-hidden="true" />
          {t('form.items.addCustom')}
        </button>
        {customItems.length > 0 && (
          <select aria-label={t('form.items.savedAria')} value="" onChange={(event) => reuse(event.target.value)}>
            <option value="">{t('form.items.reuse')}</option>
            {customItems.map((item) => (
              <option key={item.id} value={item.id}>
                {item.name} - {usdFormatter.format(item.unitPrice)}
              </option>
            ))}
          </select>
        )}
      </div>
      <FieldError form={form} name="lines" />
      <BarcodeScanner
        open={props.scannerOpen}
        onClose={() => props.setScannerOpen(false)}
        onAdd={addCode}
        returnFocusRef={scannerButton}
        catalog={products}
      />
    </section>
  );
}
