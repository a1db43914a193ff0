import { useMemo, useState } from 'react';
import { FormErrorSummary } from '../../../core/forms/FormErrorSummary';
import { useForm } from '../../../core/forms/useForm';
import { useT } from '../../../core/i18n/useT';
import { useBusiness } from '../../../core/session/useBusiness';
import { useDiscardGuard } from '../../../core/ui/useDiscardGuard';
import { RepresentativeError } from '../api/RepresentativeError';
import type { Representative } from '../model/Representative';
import { representativeValues, type RepresentativeValues } from '../model/RepresentativeValues';
import { REPRESENTATIVE_ROLES } from '../model/repRoles';
import { repRoleLabel } from '../model/repRoleLabel';
import { repStatusLabel } from '../model/repStatusLabel';
import { validateRepresentative } from '../model/validateRepresentative';
import { canEditTerms } from './canEditTerms';
import { RepresentativeField } from './RepresentativeField';
import { RepresentativeModal } from './RepresentativeModal';

export const DEFAULT_REPRESENTATIVE: RepresentativeValues = {
  name: '',
  email: '',
  phone: '',
  notes: '',
  role: 'Sales Associate',
  status: 'Active',
  commissionRate: 3,
  monthlyTarget: 15000,
};

interface Props {
  representative: Representative | null;
  existing: readonly Representative[];
  onClose: () => void;
  onSubmit: (values: RepresentativeValues) => Promise<unknown>;
}

const numberOf = (text: string) => (text === '' ? 0 : Number(text));

export function RepresentativeForm({ representative, existing, onClose, onSubmit }: Props) {
  const { t } = useT('representatives');
  const termsEditable = canEditTerms(useBusiness().role);
  const initial = useMemo<RepresentativeValues>(
    () => (representative ? representativeValues(representative) : termsEditable ? DEFAULT_REPRESENTATIVE : { ...DEFAULT_REPRESENTATIVE, commissionRate: 0, monthlyTarget: 0 }),
    [representative, termsEditable],
  );
  const [values, setValues] = useState(initial);
  const [submitError, setSubmitError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  // Checked on every render, so the messages follow a language switch.
  const form = useForm((checked: RepresentativeValues) => validateRepresentative(checked, existing, representative?.id), values);
  const dirty = JSON.stringify(values) !== JSON.stringify(initial);
  const close = useDiscardGuard(dirty && !saving, onClose);
  const editing = representative !== null;

  const set = <K extends keyof RepresentativeValues>(field: K, value: RepresentativeValues[K]) => {
    setValues((current) => ({ ...current, [field]: value }));
    setSubmitError(null);
  };

  const submit = async () => {
    if (saving || !form.check()) return;
    setSaving(true);
    try {
      await onSubmit(values);
    } catch (failure) {
      setSubmitError(failure instanceof RepresentativeError ? failure.message : t('form.saveError'));
    } finally {
      setSaving(false);
    }
  };

  const rateHint = editing && termsEditable && values.commissionRate !== initial.commissionRate ? t('form.rateHint') : null;
  const targetHint = !termsEditable ? t('form.termsLocked') : editing && values.monthlyTarget !== initial.monthlyTarget ? t('form.targetHint') : null;

  return (
    <RepresentativeModal
      eyebrow={t('form.eyebrow')}
      title={editing ? t('form.editTitle', { name: representative.name }) : t('form.newTitle')}
      onClose={() => void close()}
      footer={
        <>
          <button type="button" className="button button--secondary" onClick={() => void close()}>
            {t('form.cancel')}
          </button>
          <button type="submit" form="rep-form" className="button button--primary" disabled={saving}>
            {editing ? (saving ? t('form.saving') : t('form.saveChanges')) : saving ? t('form.creating') : t('form.create')}
          </button>
        </>
      }
    >
      <form
        id="rep-form"
        className="rep-form"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <h3>{t('form.contact')}</h3>
        <RepresentativeField label={t('form.fullName')} form={form} name="name" wide>
          <input data-autofocus value={values.name} placeholder={t('form.fullNamePlaceholder')} onChange={(event) => set('name', event.target.value)} {...form.field('name')} />
        </RepresentativeField>
        <RepresentativeField label={t('form.email')} form={form} name="email">
          <input type="email" value={values.email} placeholder={t('form.emailPlaceholder')} onChange={(event) => set('email', event.target.value)} {...form.field('email')} />
        </RepresentativeField>
        <RepresentativeField label={t('form.phone')} form={form} name="phone">
          <input type="tel" value={values.phone} placeholder={t('form.phonePlaceholder')} onChange={(event) => set('phone', event.target.value)} {...form.field('phone')} />
        </RepresentativeField>
        <h3>{t('form.roleSection')}</h3>
        <RepresentativeField label={t('form.role')} form={form} name="role">
          <select value={values.role} onChange={(event) => set('role', event.target.value)} {...form.field('role')}>
            {[...new Set([...REPRESENTATIVE_ROLES, values.role])].map((role) => (
              <option key={role} value={role}>
                {repRoleLabel(role)}
              </option>
            ))}
          </select>
        </RepresentativeField>
        <div className="rep-field">
          <span id="rep-status-label">{t('form.status')}</span>
          <div className="rep-toggle" role="radiogroup" aria-labelledby="rep-status-label">
            {(['Active', 'Inactive'] as const).map((status) => (
              <button key={status} type="button" role="radio" aria-checked={values.status === status} onClick={() => set('status', status)}>
                {repStatusLabel(status)}
              </button>
            ))}
          </div>
        </div>
        <RepresentativeField label={t('form.commission')} form={form} name="commissionRate" hint={rateHint}>
          <input type="number" min={0} max={100} step={0.5} disabled={!termsEditable} value={values.commissionRate} onChange={(event) => set('commissionRate', numberOf(event.target.value))} {...form.field('commissionRate')} />
        </RepresentativeField>
        <RepresentativeField label={t('form.target')} form={form} name="monthlyTarget" hint={targetHint}>
          <input type="number" min={0} step={500} disabled={!termsEditable} value={values.monthlyTarget} onChange={(event) => set('monthlyTarget', numberOf(event.target.value))} {...form.field('monthlyTarget')} />
        </RepresentativeField>
        <RepresentativeField label={t('form.notes')} form={form} name="notes" wide>
          <textarea rows={3} value={values.notes} placeholder={t('form.notesPlaceholder')} onChange={(event) => set('notes', event.target.value)} />
        </RepresentativeField>
        <div className="wide">
          <FormErrorSummary form={form} />
          {submitError && (
            <p className="rep-form-error" role="alert">
              {submitError}
            </p>
          )}
        </div>
      </form>
    </RepresentativeModal>
  );
}
