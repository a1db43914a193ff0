import { CalendarPlus } from 'lucide-react';
import { useState } from 'react';
import { FieldError } from '../../../../core/forms/FieldError';
import { FormErrorSummary } from '../../../../core/forms/FormErrorSummary';
import { useForm } from '../../../../core/forms/useForm';
import { useT } from '../../../../core/i18n/useT';
import { AccountingError } from '../../api/AccountingError';
import type { FiscalPeriod } from '../../model/LedgerRecords';
import { monthRange, validateFiscalYear, type FiscalYearValues } from '../../rules/fiscalYears';
import { formatMonthYear } from '../accountingFormats';
import { AccountingErrorText } from '../AccountingErrorText';
import { AccountingModal } from '../AccountingModal';
import { defaultFirstYear } from './periodFigures';

export interface FiscalYearDialogProps {
  labels: readonly string[];
  periods: readonly FiscalPeriod[];
  onClose: () => void;
  onSubmit: (label: string, startMonth: number, firstYear: number) => Promise<void>;
}

const MONTHS = Array.from({ length: 12 }, (_, index) => index + 1);

export function FiscalYearDialog({ labels, periods, onClose, onSubmit }: FiscalYearDialogProps) {
  const { t, locale } = useT('accounting');
  const [values, setValues] = useState<FiscalYearValues>(() => {
    const firstYear = defaultFirstYear(labels, new Date().getFullYear());
    return { label: `FY${firstYear}`, startMonth: 1, firstYear };
  });
  const [creating, setCreating] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const form = useForm((checked: FiscalYearValues) => validateFiscalYear(checked, labels, periods), values);
  const monthName = (month: number) => {
    const name = new Date(2000, month - 1, 15).toLocaleDateString(locale, { month: 'long' });
    return name.charAt(0).toLocaleUpperCase(locale) + name.slice(1);
  };
  const yearKnown = !Number.isNaN(values.firstYear);
  const preview = yearKnown
    ? t('periods.createsPreview', {
        start: `${new Date(2000, values.startMonth - 1, 15).toLocaleDateString(locale, { month: 'long' })} ${values.firstYear}`,
        end: formatMonthYear(monthRange(values.firstYear, values.startMonth, 11).start),
      })
    : null;

  const create = async () => {
    if (!form.check()) return;
    setCreating(true);
    setError(null);
    try {
      await onSubmit(values.label.trim(), values.startMonth, values.firstYear);
    } catch (failure) {
      setError(failure instanceof AccountingError ? failure.message : t('periods.createFailed'));
      setCreating(false);
    }
  };
  const footer = (
    <>
      <span className="acc-footer-fill" />
      <button type="button" className="button button--secondary" onClick={onClose}>
        {t('cancel')}
      </button>
      <button type="button" className="button button--primary" disabled={creating} onClick={() => void create()}>
        <CalendarPlus size={15} aria-hidden="true" />
        {creating ? t('periods.creating') : t('periods.createYear')}
      </button>
    </>
  );
  return (
    <AccountingModal eyebrow={t('periods.eyebrow')} title={t('periods.newYear')} onClose={creating ? undefined : onClose} footer={footer}>
      <div className="acc-year-form">
        <label className="acc-field">
          <span>{t('periods.label')}</span>
          <input {...form.field('label')} type="text" value={values.label} onChange={(event) => setValues({ ...values, label: event.target.value })} />
          <FieldError form={form} name="label" />
        </label>
        <label className="acc-field">
          <span>{t('periods.startsIn')}</span>
          <select value={values.startMonth} onChange={(event) => setValues({ ...values, startMonth: Number(event.target.value) })}>
            {MONTHS.map((month) => (
              <option key={month} value={month}>
                {monthName(month)}
              </option>
            ))}
          </select>
        </label>
        <label className="acc-field">
          <span>{t('periods.year')}</span>
          <input
            {...form.field('firstYear')}
            type="number"
            min={2000}
            max={2100}
            value={yearKnown ? values.firstYear : ''}
            onChange={(event) => setValues({ ...values, firstYear: event.target.value === '' ? Number.NaN : Number(event.target.value) })}
          />
          <FieldError form={form} name="firstYear" />
        </label>
      </div>
      {preview && <p className="acc-muted">{preview}</p>}
      <FormErrorSummary form={form} />
      <AccountingErrorText error={error} />
    </AccountingModal>
  );
}
