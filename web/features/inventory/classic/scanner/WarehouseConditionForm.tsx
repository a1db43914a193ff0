import { useState, type FormEvent } from 'react';
import { PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { EMPTY_CONDITION_INPUTS, readUnitCondition, type ConditionInputs } from './readUnitCondition';
import { SCANNER_INPUT, ScannerField } from './ScannerField';
import { useIcecatSession } from './useIcecatSession';
import { WAREHOUSE_CONDITIONS } from './warehouseConditions';

/** The unit in hand; the active record stays after adding, so further units of it go on at once. */
export function WarehouseConditionForm() {
  const { activeCatalog, addToQueue } = useIcecatSession();
  const [inputs, setInputs] = useState<ConditionInputs>(EMPTY_CONDITION_INPUTS);
  const [errors, setErrors] = useState<{ condition?: string; quantity?: string }>({});

  const set = (name: keyof ConditionInputs, value: string) => {
    setInputs((current) => ({ ...current, [name]: value }));
    if (name === 'condition' || name === 'quantity') setErrors((current) => ({ ...current, [name]: undefined }));
  };
  const bind = (name: keyof ConditionInputs) => ({
    id: `condition-form-${name}`,
    value: inputs[name],
    className: SCANNER_INPUT,
    onChange: (event: { target: { value: string } }) => set(name, event.target.value),
  });

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!activeCatalog) return;
    const { unit, errors: found } = readUnitCondition(inputs);
    setErrors(found);
    if (!unit) return;
    addToQueue(activeCatalog, unit);
    setInputs(EMPTY_CONDITION_INPUTS);
  };

  return (
    <section aria-label="Warehouse condition" className="rounded-xl border border-slate-200 bg-white p-5 shadow-sm">
      <form noValidate onSubmit={submit} className="flex flex-col gap-3">
        <h2 className="text-lg font-semibold text-slate-900">Warehouse condition</h2>
        <p className="text-sm text-slate-600">Record the physical condition of the unit in hand.</p>
        <ScannerField id="condition-form-condition" label="Condition" error={errors.condition}>
          <select {...bind('condition')}>
            <option value="">Select a condition…</option>
            {WAREHOUSE_CONDITIONS.map((condition) => (
              <option key={condition.key} value={condition.key}>
                {condition.label}
              </option>
            ))}
          </select>
        </ScannerField>
        <div className="grid gap-3 sm:grid-cols-2">
          <ScannerField id="condition-form-quantity" label="Quantity" error={errors.quantity}>
            <input {...bind('quantity')} type="number" min={1} step={1} placeholder="1" />
          </ScannerField>
          <ScannerField id="condition-form-price" label="Price">
            <input {...bind('price')} type="number" min={0} step={0.01} placeholder="0.00" />
          </ScannerField>
          <ScannerField id="condition-form-bin" label="Bin location">
            <input {...bind('bin')} placeholder="e.g. A-12-3" />
          </ScannerField>
          <ScannerField id="condition-form-color" label="Color">
            <input {...bind('color')} placeholder="e.g. Space Gray" />
          </ScannerField>
        </div>
        <ScannerField id="condition-form-serial" label="Serial number">
          <input {...bind('serial')} placeholder="Unit serial number" />
        </ScannerField>
        <ScannerField id="condition-form-notes" label="Condition notes">
          <textarea {...bind('notes')} rows={3} className={`${SCANNER_INPUT} resize-y`} placeholder="Cosmetic wear, missing accessories, etc." />
        </ScannerField>
        <div className="flex flex-col gap-1">
          <div>
            <button type="submit" className={PRIMARY_BUTTON} disabled={!activeCatalog}>
              Add to queue
            </button>
          </div>
          {!activeCatalog && (
            <p id="condition-form-disabled-reason" aria-live="polite" className="text-xs text-slate-500">
              Scan or look up a catalog item before adding a unit to the queue.
            </p>
          )}
        </div>
      </form>
    </section>
  );
}
