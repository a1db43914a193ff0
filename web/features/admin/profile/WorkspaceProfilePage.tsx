import { Building2, FileText, Landmark, MapPin, Phone, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useActiveWorkspace } from '../../../core/account/useActiveWorkspace';
import { workspaceBrand } from '../../../core/account/workspaceBrand';
import { isOwnerOrAdmin } from '../../../core/roles/isOwnerOrAdmin';
import { useRole } from '../../../core/roles/useRole';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { AdminPanel } from '../shell/AdminPanel';
import { AdminErrorState, AdminLoadingState, AdminNotice } from '../shell/AdminStates';
import { StateField } from '../shell/StateField';
import { BrandPreview } from './BrandPreview';
import { LogoPanel } from './LogoPanel';
import { ProfileField } from './ProfileField';
import { PROFILE_FIELD_LIMITS, profileWithForm, type ProfileFieldName, type ProfileForm } from './profileFields';
import { useProfileEditor } from './useProfileEditor';

function Panel({ icon: Icon, title, children }: { icon: LucideIcon; title: string; children: ReactNode }) {
  return (
    <AdminPanel icon={Icon} title={title}>
      <div className="adm-field-grid">{children}</div>
    </AdminPanel>
  );
}

export function WorkspaceProfilePage() {
  const { t } = useTranslation();
  const { role } = useRole();
  const canManage = isOwnerOrAdmin(role);
  const { needsSelection, reload } = useWorkspace();
  const workspace = useActiveWorkspace();
  const workspaceId = canManage && !needsSelection ? (workspace?.id ?? null) : null;
  const editor = useProfileEditor(workspaceId, reload);
  const { cached, form, checks } = editor;

  const heading = (
    <header className="adm-page-heading">
      <div>
        <p className="adm-eyebrow">{t('admin.nav.groups.workspace')}</p>
        <h1 id="adm-profile-title">{t('admin.profile.title')}</h1>
        <p className="adm-subtitle">{t('admin.profile.subtitle')}</p>
      </div>
    </header>
  );
  const page = (content: ReactNode) => (
    <section className="adm-page adm-page--wide" aria-labelledby="adm-profile-title">
      {heading}
      {content}
    </section>
  );

  if (!canManage)
    return page(
      <AdminNotice kind="error" text={t('admin.accessDenied')} />,
    );
  if (needsSelection)
    return page(
      <p className="adm-empty" role="status">
        {t('admin.selectWorkspace')}
      </p>,
    );
  if (!cached.profile || !form || !workspaceId)
    return page(
      cached.status === 'error' ? (
        <AdminErrorState message={t('admin.profile.loadError')} retryLabel={t('admin.async.retry')} onRetry={() => void cached.refresh()} />
      ) : (
        <AdminLoadingState message={t('admin.profile.loading')} />
      ),
    );

  const set = (field: ProfileFieldName) => (value: string) => editor.setForm({ ...(form as ProfileForm), [field]: value });
  const field = (name: ProfileFieldName, labelKey: string, extra: { hintKey?: string; wide?: boolean; type?: string; autoComplete?: string } = {}) => (
    <ProfileField
      label={t(labelKey)}
      hint={extra.hintKey ? t(extra.hintKey) : undefined}
      value={form[name]}
      onChange={set(name)}
      wide={extra.wide}
      type={extra.type}
      autoComplete={extra.autoComplete}
      maxLength={PROFILE_FIELD_LIMITS[name]}
      fieldProps={checks.field(name)}
      error={{ id: checks.messageId(name), message: checks.error(name) }}
    />
  );
  const brand = workspaceBrand(profileWithForm(cached.profile, form), cached.logo);

  return page(
    <>
      {editor.banner && <AdminNotice kind={editor.banner.kind} text={editor.banner.text} />}
      <div className="adm-profile-grid">
        <form className="adm-profile-form" aria-label={t('admin.profile.formLabel')} noValidate onSubmit={(event) => void editor.save(event)}>
          <Panel icon={Building2} title={t('admin.profile.identity.title')}>
            {field('name', 'admin.profile.fields.name', { hintKey: 'admin.profile.fields.nameHint', wide: true })}
            {field('business_name', 'admin.profile.fields.businessName', { hintKey: 'admin.profile.fields.businessNameHint', wide: true, autoComplete: 'organization' })}
            <ProfileField label={t('admin.profile.fields.slug')} hint={t('admin.profile.fields.slugHint')} value={cached.profile.slug ?? ''} onChange={() => undefined} readOnly wide />
          </Panel>
          <Panel icon={MapPin} title={t('admin.profile.address.title')}>
            {field('address_line1', 'admin.profile.fields.addressLine1', { wide: true, autoComplete: 'address-line1' })}
            {field('address_line2', 'admin.profile.fields.addressLine2', { wide: true, autoComplete: 'address-line2' })}
            {field('city', 'admin.profile.fields.city', { autoComplete: 'address-level2' })}
            <StateField
              label={t('admin.profile.fields.state')}
              value={form.state}
              onChange={set('state')}
              placeholder={t('admin.profile.fields.statePlaceholder')}
              fieldProps={checks.field('state')}
              error={{ id: checks.messageId('state'), message: checks.error('state') }}
            />
            {field('postal_code', 'admin.profile.fields.postalCode', { autoComplete: 'postal-code' })}
          </Panel>
          <Panel icon={Phone} title={t('admin.profile.contact.title')}>
            {field('phone', 'admin.profile.fields.phone', { type: 'tel', autoComplete: 'tel' })}
            {field('email', 'admin.profile.fields.email', { type: 'email', autoComplete: 'email' })}
          </Panel>
          <Panel icon={Landmark} title={t('admin.profile.tax.title')}>
            {field('tax_id', 'admin.profile.fields.taxId', { hintKey: 'admin.profile.fields.taxIdHint' })}
          </Panel>
          <div className="adm-form-actions">
            {checks.count > 0 && (
              <p className="adm-field-error adm-summary" role="alert">
                {checks.count === 1 ? t('admin.profile.errors.summaryOne') : t('admin.profile.errors.summaryMany', { count: checks.count })}
              </p>
            )}
            <button type="button" className="adm-button adm-button--secondary" disabled={editor.saving || !editor.dirty} onClick={editor.discard}>
              {t('admin.profile.cancel')}
            </button>
            <button type="submit" className="adm-button adm-button--primary" disabled={editor.saving || !editor.dirty}>
              {t(editor.saving ? 'admin.profile.saving' : 'admin.profile.save')}
            </button>
          </div>
        </form>
        <aside className="adm-profile-aside">
          <LogoPanel
            logo={cached.logo}
            hasLogo={cached.profile.has_logo}
            action={editor.logoAction}
            error={editor.logoError}
            onFile={(file) => void editor.uploadLogo(file)}
            onRemove={() => void editor.removeLogo()}
          />
          <AdminPanel icon={FileText} title={t('admin.profile.preview.title')}>
            <p className="adm-field-hint">{t('admin.profile.preview.hint')}</p>
            <BrandPreview brand={brand} />
          </AdminPanel>
        </aside>
      </div>
    </>,
  );
}
