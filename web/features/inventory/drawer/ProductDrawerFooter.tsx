import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import type { FormState } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import type { ProductFormValues } from './ProductFormValues';

interface ProductDrawerFooterProps {
  form: FormState<ProductFormValues>;
  saveError: string;
  saving: boolean;
  editing: boolean;
  onCancel: () => void;
}

/** The form's failures, Cancel and the save button that names what it saves. */
export function ProductDrawerFooter({ form, saveError, saving, editing, onCancel }: ProductDrawerFooterProps) {
  const { t } = useT('inventory');
  return (
    <footer className="product-drawer-footer">
      <FormErrorSummary form={form} />
      {saveError && (
        <p className="product-save-error" role="alert">
          {saveError}
        </p>
      )}
      <button type="button" className="button button--secondary" disabled={saving} onClick={onCancel}>
        {t('drawer.cancel')}
      </button>
      <button type="submit" className="button button--primary" disabled={saving}>
        {saving ? t('drawer.saving') : editing ? t('drawer.saveChanges') : t('drawer.create')}
      </button>
    </footer>
  );
}
