import { useT } from '../i18n/useT';
import type { FormState } from './useForm';

export function FormErrorSummary<V>({ form }: { form: FormState<V> }) {
  const { t } = useT('common');
  if (form.count === 0) return null;
  return (
    <p className="form-error-summary" role="alert">
      {t('form.summary', { count: form.count })}
    </p>
  );
}
