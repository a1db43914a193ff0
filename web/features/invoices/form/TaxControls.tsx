import { useState } from 'react';
import { FieldError } from '../../../core/forms/FieldError';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { TaxZone } from '../presets/TaxZone';
import { TaxZoneError } from '../presets/TaxZoneError';
import type { TaxZonesService } from '../presets/TaxZonesService';
import { US_STATE_TAX_ZONES } from '../presets/usSalesTax';
import { invoiceText } from '../rules/invoiceText';
import { isTaxRatePercent } from '../rules/isTaxRatePercent';
import type { InvoiceFormState } from './InvoiceFormState';

const ZONE_NAME_MAX = 100;

export interface TaxControlsProps {
  state: InvoiceFormState;
  /** A change the user made to the tax fields, which stops the default zone from being applied again. */
  touch: (change: Partial<InvoiceFormState>) => void;
  patch: (change: Partial<InvoiceFormState>) => void;
  zones: readonly TaxZone[];
  zonesFailed: boolean;
  service: TaxZonesService;
  putZone: (zone: TaxZone) => void;
  setDefaultZone: (id: string) => void;
  /** The invoice form, which refuses a rate outside 0..100 % on save as the zone save does. */
  form: FormState<InvoiceFormState>;
}

const zoneLabel = (zone: TaxZone) => `${zone.name} (${zone.rate}%)`;

interface ZoneSaveState {
  busy: boolean;
  nameError: string;
  rateError: string;
  message: string;
  failed: boolean;
}

const QUIET: ZoneSaveState = { busy: false, nameError: '', rateError: '', message: '', failed: false };

export function TaxControls({ state, touch, patch, zones, zonesFailed, service, putZone, setDefaultZone, form }: TaxControlsProps) {
  const { t } = useT('invoices');
  const [save, setSave] = useState<ZoneSaveState>(QUIET);

  const chooseZone = (id: string) => {
    setSave(QUIET);
    if (!id) {
      touch({ taxZoneId: '' });
      return;
    }
    const zone = [...zones, ...US_STATE_TAX_ZONES].find((candidate) => candidate.id === id);
    if (!zone) return;
    touch({ taxZoneId: zone.id, taxZoneName: zone.name, taxRate: zone.rate });
    setDefaultZone(zone.id);
  };

  const saveZone = async () => {
    if (save.busy) return;
    const name = state.taxZoneName.trim();
    const rate = state.taxRate;
    const nameError = name === '' ? t('form.tax.errors.nameRequired') : name.length > ZONE_NAME_MAX ? t('form.tax.errors.nameTooLong', { max: ZONE_NAME_MAX }) : '';
    const rateError = isTaxRatePercent(rate) ? '' : t('form.tax.errors.rate');
    if (nameError || rateError) {
      setSave({ ...QUIET, nameError, rateError });
      return;
    }
    setSave({ ...QUIET, busy: true });
    try {
      const zone = await service.save(name, rate);
      putZone(zone);
      patch({ taxZoneId: zone.id, taxZoneName: zone.name, taxRate: zone.rate });
      setDefaultZone(zone.id);
      setSave({ ...QUIET, message: invoiceText('form.tax.saved', { name: zone.name }) });
    } catch (failure) {
      setSave({ ...QUIET, failed: true, message: failure instanceof TaxZoneError ? failure.message : invoiceText('form.tax.errors.saveFailed') });
    }
  };

  return (
    <div className="invoice-calculations">
      <label className="invoice-field">
        <span>{t('form.tax.zone')}</span>
        <span className="invoice-select">
          <select value={state.taxZoneId} onChange={(event) => chooseZone(event.target.value)}>
            <option value="">{t('form.tax.customRate')}</option>
            {zones.length > 0 && (
              <optgroup label={t('form.tax.yourZones')}>
                {zones.map((zone) => (
                  <option key={zone.id} value={zone.id}>
                    {zoneLabel(zone)}
                  </option>
                ))}
              </optgroup>
            )}
            <optgroup label={t('form.tax.usStates')}>
              {US_STATE_TAX_ZONES.map((zone) => (
                <option key={zone.id} value={zone.id}>
                  {zoneLabel(zone)}
                </option>
              ))}
            </optgroup>
          </select>
        </span>
      </label>
      {zonesFailed && (
        <p className="invoice-zone-error" role="alert">
          {t('form.tax.errors.loadFailed')}
        </p>
      )}
      <label className="invoice-field">
        <span>{t('form.tax.zoneName')}</span>
        <input
          maxLength={ZONE_NAME_MAX}
          placeholder={t('form.tax.zoneNamePlaceholder')}
          value={state.taxZoneName}
          aria-invalid={save.nameError ? true : undefined}
          onChange={(event) => {
            setSave(QUIET);
            touch({ taxZoneName: event.target.value, taxZoneId: '' });
          }}
        />
        {save.nameError && <small className="field-error">{save.nameError}</small>}
      </label>
      <label className="invoice-field">
        <span>{t('form.tax.rate')}</span>
        <input
          type="number"
          min={0}
          max={100}
          step={0.01}
          value={state.taxRate}
          {...form.field('taxRate')}
          aria-invalid={save.rateError || form.error('taxRate') ? true : undefined}
          onChange={(event) => {
            setSave(QUIET);
            const typed = event.target.valueAsNumber;
            touch({ taxRate: Number.isFinite(typed) ? Math.max(0, typed) : 0, taxZoneId: '' });
          }}
        />
        {save.rateError ? <small className="field-error">{save.rateError}</small> : <FieldError form={form} name="taxRate" />}
      </label>
      <button type="button" className="invoice-zone-save" aria-busy={save.busy || undefined} onClick={() => void saveZone()}>
        {save.busy ? t('form.tax.saving') : t('form.tax.save')}
      </button>
      <p className={`invoice-zone-status ${save.failed ? 'invoice-zone-error' : 'invoice-zone-saved'}`} role="status">
        {save.message}
      </p>
      <label className="invoice-field">
        <span>{t('form.extraCostsUsd')}</span>
        <input
          type="number"
          min={0}
          step={0.01}
          value={state.extraCosts}
          onChange={(event) => {
            const typed = event.target.valueAsNumber;
            patch({ extraCosts: Number.isFinite(typed) ? Math.max(0, typed) : 0 });
          }}
        />
      </label>
    </div>
  );
}
