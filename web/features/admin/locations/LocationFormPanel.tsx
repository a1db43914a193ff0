import { MapPin } from 'lucide-react';
import { useId, type FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AdminTextField } from '../../../core/forms/AdminTextField';
import { StateField } from '../shell/StateField';
import { LOCATION_FIELD_LIMITS, type LocationForm } from './workspaceLocation';

interface LocationFormPanelProps {
  values: LocationForm;
  editing: boolean;
  saving: boolean;
  onChange: (values: LocationForm) => void;
  onSave: () => void;
  onCancel: () => void;
}

export function LocationFormPanel({ values, editing, saving, onChange, onSave, onCancel }: LocationFormPanelProps) {
  const { t } = useTranslation();
  const titleId = useId();
  const set = (field: keyof LocationForm) => (value: string) => onChange({ ...values, [field]: value });
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSave();
  };
  const text = (field: keyof typeof LOCATION_FIELD_LIMITS, labelKey: string, extra: { wide?: boolean; placeholder?: string; autoFocus?: boolean } = {}) => (
    <AdminTextField label={t(labelKey)} value={values[field]} onChange={set(field)} maxLength={LOCATION_FIELD_LIMITS[field]} {...extra} />
  );

  return (
    <form className="adm-card adm-panel" noValidate onSubmit={submit} aria-labelledby={`${titleId}-title`}>
      <div className="adm-panel-head">
        <h2 id={`${titleId}-title`}>
          <MapPin size={18} aria-hidden="true" />
          {t(editing ? 'admin.locations.editTitle' : 'admin.locations.addTitle')}
        </h2>
      </div>
      <div className="adm-field-grid">
        {text('name', 'admin.locations.fields.name', { wide: true, placeholder: t('admin.locations.fields.namePlaceholder'), autoFocus: true })}
        {text('address_line1', 'admin.locations.fields.address', { wide: true })}
        {text('city', 'admin.locations.fields.city')}
        <StateField label={t('admin.locations.fields.state')} value={values.state} onChange={set('state')} placeholder={t('admin.locations.fields.statePlaceholder')} />
        {text('postal_code', 'admin.locations.fields.postalCode')}
        {text('phone', 'admin.locations.fields.phone')}
      </div>
      <div className="adm-form-actions">
        <button type="button" className="adm-button adm-button--secondary" onClick={onCancel}>
          {t('admin.locations.cancel')}
        </button>
        <button type="submit" className="adm-button adm-button--primary" disabled={saving}>
          {t(saving ? 'admin.locations.saving' : 'admin.locations.save')}
        </button>
      </div>
    </form>
  );
}
