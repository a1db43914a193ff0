import { useId, useState, type FormEvent } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { ProductIntake } from '../api/ProductsService';
import { PRODUCT_CONDITIONS, type ProductCondition } from '../model/productConditions';
import { ReceiveSubmit } from './ReceiveSubmit';
import { EMPTY_SCAN_RECEIVE, validateScanReceive, type ScanReceiveValues } from './validateScanReceive';
import { failureMessage } from '../../../core/errors/failureMessage';

export interface ScanReceiveFormProps {
  code: string;
  onReceive: (intake: ProductIntake) => Promise<void>;
  onReceived: () => void;
}


/** A scanned code that no product has, received as a new product with its first units. */
export function ScanReceiveForm({ code, onReceive, onReceived }: ScanReceiveFormProps) {
  const { t } = useT('inventory');
  const [values, setValues] = useState<ScanReceiveValues>({ ...EMPTY_SCAN_RECEIVE });
  const [running, setRunning] = useState(false);
  const [failure, setFailure] = useState('');
  const form = useForm(validateScanReceive, values);
  const ids = { sku: useId(), condition: useId(), price: useId(), units: useId() };
  const set = (field: keyof ScanReceiveValues, value: string) => setValues((current) => ({ ...current, [field]: value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running || !form.check()) return;
    setRunning(true);
    setFailure('');
    try {
      await onReceive({
        upc: code.trim(),
        sku: values.sku.trim().toUpperCase(),
        condition: values.condition,
        price: Number(values.price),
        quantity: Number(values.quantity),
      });
    } catch (error) {
      setFailure(failureMessage(error) || t('scanner.receiveFailed'));
      setRunning(false);
      return;
    }
    setRunning(false);
    onReceived();
  };

  return (
    <form className="scan-receive" noValidate onSubmit={(event) => void submit(event)}>
      <p>
        <strong>{code.trim()}</strong> {t('scanner.notInInventoryText')}
      </p>
      <div className="scan-receive-grid">
        <label htmlFor={ids.sku}>
          {t('scanner.sku')}
          <input id={ids.sku} type="text" placeholder="QMH-0000" autoFocus value={values.sku} {...form.field('sku')} onChange={(event) => set('sku', event.target.value)} />
          <FieldError form={form} name="sku" />
        </label>
        <label htmlFor={ids.condition}>
          {t('scanner.condition')}
          <select id={ids.condition} value={values.condition} onChange={(event) => set('condition', event.target.value as ProductCondition)}>
            {PRODUCT_CONDITIONS.map((condition) => (
              <option key={condition} value={condition}>
                {t(`conditions.${condition}`)}
              </option>
            ))}
          </select>
        </label>
        <label htmlFor={ids.price}>
          {t('scanner.price')}
          <input id={ids.price} type="number" min={0} step={0.01} placeholder="0.00" value={values.price} {...form.field('price')} onChange={(event) => set('price', event.target.value)} />
          <FieldError form={form} name="price" />
        </label>
        <label htmlFor={ids.units}>
          {t('scanner.units')}
          <input id={ids.units} type="number" min={1} step={1} value={values.quantity} {...form.field('quantity')} onChange={(event) => set('quantity', event.target.value)} />
          <FieldError form={form} name="quantity" />
        </label>
      </div>
      <FormErrorSummary form={form} />
      {failure && (
        <p className="scan-receive-error" role="alert">
          {failure}
        </p>
      )}
      <ReceiveSubmit running={running} label={t('scanner.receiveInto')} runningLabel={t('scanner.receiving')} />
    </form>
  );
}
