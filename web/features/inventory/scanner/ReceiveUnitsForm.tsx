import { useId, useState, type FormEvent } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { Product } from '../model/Product';
import { RECEIVE_NOTE_MAX } from './scanRules';
import { ReceiveSubmit } from './ReceiveSubmit';
import { validateReceiveUnits, type ReceiveUnitsValues } from './validateReceiveUnits';
import { failureMessage } from '../../../core/errors/failureMessage';
import '../../../styles/scanner.css';

export interface ReceiveUnitsFormProps {
  product: Product;
  onReceive: (quantity: number, note?: string) => Promise<void>;
  onCancel?: () => void;
  autoFocus?: boolean;
}


/** Books units that arrived for a known product; the caller closes it after a receipt. */
export function ReceiveUnitsForm({ product, onReceive, onCancel, autoFocus = false }: ReceiveUnitsFormProps) {
  const { t } = useT('inventory');
  const [values, setValues] = useState<ReceiveUnitsValues>({ quantity: '1', note: '' });
  const [running, setRunning] = useState(false);
  const [failure, setFailure] = useState('');
  const form = useForm(validateReceiveUnits, values);
  const quantityId = useId();
  const noteId = useId();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running || !form.check()) return;
    setRunning(true);
    setFailure('');
    try {
      await onReceive(Number(values.quantity), values.note.trim() || undefined);
    } catch (error) {
      const reason = failureMessage(error);
      setFailure(reason ? t('receive.failedReason', { reason }) : t('receive.failed'));
    } finally {
      setRunning(false);
    }
  };

  return (
    <form className="scan-receive receive-units-form" aria-label={t('receive.label', { name: product.name })} noValidate onSubmit={(event) => void submit(event)}>
      <p role="status">{t('receive.intro', { name: product.name })}</p>
      <div className="scan-receive-grid">
        <label htmlFor={quantityId}>
          {t('receive.units')}
          <input
            id={quantityId}
            type="number"
            min={1}
            step={1}
            autoFocus={autoFocus}
            value={values.quantity}
            {...form.field('quantity')}
            onChange={(event) => {
              setValues({ ...values, quantity: event.target.value });
              setFailure('');
            }}
          />
          <FieldError form={form} name="quantity" />
        </label>
        <label htmlFor={noteId} className="receive-units-note">
          {t('receive.note')}
          <input
            id={noteId}
            type="text"
            maxLength={RECEIVE_NOTE_MAX}
            placeholder={t('receive.notePlaceholder')}
            value={values.note}
            {...form.field('note')}
            onChange={(event) => setValues({ ...values, note: event.target.value })}
          />
          <FieldError form={form} name="note" />
        </label>
      </div>
      <FormErrorSummary form={form} />
      {failure && (
        <p className="scan-receive-error" role="alert">
          {failure}
        </p>
      )}
      <div className="receive-units-actions">
        {onCancel && (
          <button type="button" className="receive-units-cancel" onClick={onCancel}>
            {t('receive.cancel')}
          </button>
        )}
        <ReceiveSubmit running={running} label={t('receive.submit')} runningLabel={t('receive.receiving')} />
      </div>
    </form>
  );
}
