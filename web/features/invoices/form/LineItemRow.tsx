import { Image as ImageIcon, Trash2 } from 'lucide-react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { ComboboxOption } from '../../../core/ui/comboboxOption';
import { Combobox } from '../../../core/ui/Combobox';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import type { Product } from '../../inventory/index';
import { clampPrice, clampQuantity, lineFromProduct } from './formLines';
import type { InvoiceFormLine } from './InvoiceFormLine';
import type { InvoiceFormState } from './InvoiceFormState';
import { SaveItemButton } from './SaveItemButton';
import type { useCustomItemSave } from './useCustomItemSave';

// Enough matches to pick from while typing; the rest stay a keystroke away.
const SHOWN_PRODUCTS = 60;

export interface LineItemRowProps {
  line: InvoiceFormLine;
  index: number;
  product: Product | undefined;
  products: readonly Product[];
  productOptions: ComboboxOption[];
  serials: string[];
  hasKnownSerials: boolean;
  form: FormState<InvoiceFormState>;
  saves: ReturnType<typeof useCustomItemSave>;
  onChange: (line: InvoiceFormLine) => void;
  onRemove: () => void;
}

export function LineItemRow({ line, index, product, products, productOptions, serials, hasKnownSerials, form, saves, onChange, onRemove }: LineItemRowProps) {
  const { t } = useT('invoices');
  const key = (field: string) => `lines.${index}.${field}`;
  const listId = `invoice-serials-${line.id}`;
  const saveError = line.custom ? saves.errorOf(line.id) : '';

  const chooseProduct = (sku: string) => {
    const chosen = sku ? products.find((candidate) => candidate.sku === sku) : undefined;
    onChange(chosen ? lineFromProduct(chosen, line.id) : { ...line, sku: '', productName: '' });
  };

  return (
    <div className="new-invoice-line">
      <div className="new-invoice-product">
        <span className="new-invoice-thumb">
          <ImageWithFallback src={product?.imageUrl} fallback={<ImageIcon size={18} aria-hidden="true" />} />
        </span>
        {line.custom ? (
          <input
            aria-label={t('form.items.customAria')}
            placeholder={t('form.items.customPlaceholder')}
            value={line.productName}
            onChange={(event) => onChange({ ...line, productName: event.target.value })}
            {...form.field(key('product'))}
          />
        ) : (
          <div className="new-invoice-product-picker">
            <Combobox
              ariaLabel={t('form.items.product')}
              placeholder={t('form.items.searchPlaceholder')}
              options={productOptions}
              value={line.sku}
              onChange={chooseProduct}
              limit={SHOWN_PRODUCTS}
              {...form.field(key('product'))}
            />
          </div>
        )}
      </div>
      <div>
        {line.custom ? (
          <SaveItemButton line={line} saves={saves} />
        ) : (
          <>
            <input
              aria-label={t('form.items.serial')}
              placeholder={hasKnownSerials ? t('form.items.chooseSerial') : t('form.items.serial')}
              list={listId}
              value={line.serialNumber}
              onChange={(event) => onChange({ ...line, serialNumber: event.target.value })}
              {...form.field(key('serialNumber'))}
            />
            <datalist id={listId}>
              {serials.map((serial) => (
                <option key={serial} value={serial} />
              ))}
            </datalist>
          </>
        )}
      </div>
      <input
        type="number"
        min={1}
        className="new-invoice-qty"
        aria-label={t('form.items.quantity')}
        value={line.quantity}
        onChange={(event) => onChange({ ...line, quantity: clampQuantity(event.target.valueAsNumber, line.available) })}
        {...form.field(key('quantity'))}
      />
      <input
        type="number"
        min={0}
        step={0.01}
        aria-label={t('form.items.unitPrice')}
        value={line.unitPrice}
        onChange={(event) => onChange({ ...line, unitPrice: clampPrice(event.target.valueAsNumber) })}
        {...form.field(key('unitPrice'))}
      />
      <span className="new-invoice-line__subtotal">{usdFormatter.format(line.unitPrice * line.quantity)}</span>
      <button type="button" className="new-invoice-remove" aria-label={t('form.items.remove')} onClick={onRemove}>
        <Trash2 size={15} aria-hidden="true" />
      </button>
      <div className="new-invoice-line__errors">
        {['product', 'serialNumber', 'quantity', 'unitPrice'].map((field) => (
          <FieldError key={field} form={form} name={key(field)} />
        ))}
        {saveError && (
          <p className="invoice-inline-error" role="alert">
            {saveError}
          </p>
        )}
      </div>
    </div>
  );
}
