import { ArrowRight } from 'lucide-react';
import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../../inventory/index';
import { TransitApi } from '../api/TransitApi';
import { TransitModal } from '../components/TransitModal';
import { TransitError } from '../model/TransitError';
import { apiStoresOf } from './moveDialogRules';
import { validateTransfer } from './validateTransfer';
import '../../../styles/transit.css';

export interface TransferStockDialogProps {
  product: Pick<Product, 'id' | 'name' | 'sku' | 'quantity' | 'totalQuantity' | 'stockByLocation'>;
  locations: readonly Store[];
  fromLocationId: string;
  api: InventoryHostApi;
  onClose: () => void;
  onTransferred: (message: string) => void;
}

const NOTE_MAX = 500;

/** Moves units of one product for good from one of the business's stores to another. */
export function TransferStockDialog({ product, locations, fromLocationId, api, onClose, onTransferred }: TransferStockDialogProps) {
  const { t } = useT('inventory');
  const stores = apiStoresOf(locations);
  const stockAt = (id: string) => product.stockByLocation?.[id] ?? 0;
  const nameOf = (id: string) => stores.find((store) => store.id === id)?.name;
  const [from, setFrom] = useState(fromLocationId);
  const [to, setTo] = useState(() => stores.find((store) => store.id !== fromLocationId)?.id ?? '');
  const [quantity, setQuantity] = useState('1');
  const [note, setNote] = useState('');
  const [failure, setFailure] = useState<string | null>(null);
  const [submitting, setSubmitting] = useState(false);
  const form = useForm(() => validateTransfer({ from, to, quantity }, stockAt(from), nameOf(from)), null);
  const tooFew = stores.length < 2;
  const units = (count: number) => t('units', { count });
  const whole = Number(quantity);
  const shownQuantity = Number.isInteger(whole) && whole > 0 ? whole : 0;

  const chooseFrom = (next: string) => {
    setFrom(next);
    if (to === next) setTo(stores.find((store) => store.id !== next)?.id ?? '');
    setQuantity('1');
    setFailure(null);
  };

  const submit = async () => {
    if (!form.check()) return;
    setSubmitting(true);
    setFailure(null);
    try {
      await new TransitApi(api).transferStock({
        product_id: product.id ?? '',
        from_location_id: from,
        to_location_id: to,
        quantity: whole,
        ...(note.trim() ? { note: note.trim() } : {}),
      });
      onTransferred(t('transfer.done', { units: units(whole), name: product.name, location: nameOf(to) ?? t('transfer.location') }));
    } catch (error) {
      setFailure(error instanceof TransitError ? error.message : t('transfer.failed'));
      setSubmitting(false);
    }
  };

  const option = (store: Store) => (
    <option key={store.id} value={store.id}>
      {t('transfer.inStockOption', { name: store.name, count: stockAt(store.id) })}
    </option>
  );

  return (
    <TransitModal
      eyebrow={t('transfer.eyebrow')}
      title={t('transfer.title')}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={onClose}>
            {t('transfer.cancel')}
          </button>
          <button type="submit" form="transit-transfer-form" className="button button--primary" disabled={submitting || tooFew}>
            {submitting ? t('transfer.transferring') : t('transfer.submit', { units: units(shownQuantity) })}
          </button>
        </>
      }
    >
      <form
        id="transit-transfer-form"
        className="transit-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <p className="transit-summary">
          <strong>{product.name}</strong> · {product.sku} — {t('transfer.summary', { units: units(product.totalQuantity ?? product.quantity) })}
        </p>
        <div className="transit-route">
          <label className="transit-field">
            <span>{t('transfer.from')}</span>
            <select value={from} onChange={(event) => chooseFrom(event.target.value)} {...form.field('from')}>
              {stores.map(option)}
            </select>
            <FieldError form={form} name="from" />
          </label>
          <ArrowRight className="transit-route-arrow" size={16} aria-hidden="true" />
          <label className="transit-field">
            <span>{t('transfer.to')}</span>
            <select
              value={to}
              onChange={(event) => {
                setTo(event.target.value);
                setFailure(null);
              }}
              {...form.field('to')}
            >
              {stores.filter((store) => store.id !== from).map(option)}
            </select>
            <FieldError form={form} name="to" />
          </label>
        </div>
        <label className="transit-field">
          <span>{t('transfer.quantity')}</span>
          <input type="number" min={1} max={Math.max(1, stockAt(from))} value={quantity} onChange={(event) => setQuantity(event.target.value)} {...form.field('quantity')} />
          <FieldError form={form} name="quantity" />
        </label>
        <label className="transit-field">
          <span>{t('transfer.note')}</span>
          <input type="text" maxLength={NOTE_MAX} placeholder={t('transfer.notePlaceholder')} value={note} onChange={(event) => setNote(event.target.value)} />
        </label>
        {tooFew && <p className="transit-muted">{t('transfer.needLocation')}</p>}
        <FormErrorSummary form={form} />
        {failure && (
          <p className="transit-form-error" role="alert">
            {failure}
          </p>
        )}
      </form>
    </TransitModal>
  );
}
