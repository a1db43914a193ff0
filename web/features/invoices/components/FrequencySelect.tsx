import { useT } from '../../../core/i18n/useT';
import { INSTALLMENT_FREQUENCIES, type InstallmentFrequency } from '../model/paymentOptions';

/** A payment plan's installment frequency. */
export function FrequencySelect({ value, onChange }: { value: InstallmentFrequency; onChange: (frequency: InstallmentFrequency) => void }) {
  const { t } = useT('invoices');
  return (
    <select aria-label={t('fields.installmentFrequency')} value={value} onChange={(event) => onChange(event.target.value as InstallmentFrequency)}>
      {INSTALLMENT_FREQUENCIES.map((frequency) => (
        <option key={frequency} value={frequency}>
          {t(`fields.${frequency.toLowerCase()}`)}
        </option>
      ))}
    </select>
  );
}
