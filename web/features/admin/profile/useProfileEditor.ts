import { useState, type FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { removeWorkspaceLogo } from '../../../core/account/removeWorkspaceLogo';
import { updateWorkspaceProfile } from '../../../core/account/updateWorkspaceProfile';
import { uploadWorkspaceLogo } from '../../../core/account/uploadWorkspaceLogo';
import { useWorkspaceProfile } from '../../../core/account/useWorkspaceProfile';
import { validateLogoFile } from '../../../core/account/validateLogoFile';
import { useForm } from '../../../core/forms/useForm';
import { adminErrorText } from '../shell/adminErrorText';
import { changedProfileFields, profileToForm, validateProfile, type ProfileForm } from './profileFields';

export interface Banner {
  kind: 'info' | 'error';
  text: string;
}

// The logo checks, here and the service's, answer in English; the console says it in the interface's language.
const LOGO_REFUSALS = new Map([
  ['Use a PNG, JPEG or WebP image.', 'admin.profile.logo.wrongType'],
  ['The logo must be 2 MB or smaller.', 'admin.profile.logo.tooLarge'],
]);

/**
 * The profile form over the shared profile cache: its values, checks and save, the logo's upload and
 * removal, and the banner. The form starts from the loaded profile, and again when another one arrives.
 */
export function useProfileEditor(workspaceId: string | null, reloadWorkspaces: () => Promise<void>) {
  const { t } = useTranslation();
  const cached = useWorkspaceProfile(workspaceId);
  const { profile } = cached;
  const [form, setForm] = useState<ProfileForm | null>(null);
  const [formOf, setFormOf] = useState<string | undefined>();
  const [saving, setSaving] = useState(false);
  const [banner, setBanner] = useState<Banner | null>(null);
  const [logoAction, setLogoAction] = useState<'upload' | 'remove' | null>(null);
  const [logoError, setLogoError] = useState<string | null>(null);
  if (profile && profile.id !== formOf) {
    setFormOf(profile.id);
    setForm(profileToForm(profile));
  }

  const baseline = profile ? profileToForm(profile) : null;
  const values = form ?? baseline;
  const messages = {
    nameRequired: t('admin.profile.errors.nameRequired'),
    businessNameRequired: t('admin.profile.errors.businessNameRequired'),
    email: t('admin.profile.errors.email'),
    postalCode: t('admin.profile.errors.postalCode'),
    tooLong: (max: number) => t('admin.profile.errors.tooLong', { max }),
  };
  const checks = useForm((checked: ProfileForm | null) => (checked ? validateProfile(checked, messages) : {}), values);
  const changes = values && baseline ? changedProfileFields(values, baseline) : {};
  const dirty = Object.keys(changes).length > 0;
  const denied = t('admin.permissionDenied');

  const save = async (event: FormEvent) => {
    event.preventDefault();
    setBanner(null);
    if (!workspaceId || !values || !checks.check(values) || !dirty) return;
    setSaving(true);
    try {
      const updated = await updateWorkspaceProfile(workspaceId, changes);
      setForm(profileToForm(updated));
      checks.reset();
      setBanner({ kind: 'info', text: t('admin.profile.saved') });
      // A new name shows in the console, the launcher and the picker; a failed reload costs only that.
      if ('name' in changes) reloadWorkspaces().catch(() => undefined);
    } catch (failure) {
      setBanner({ kind: 'error', text: adminErrorText(failure, t('admin.profile.saveError'), denied) });
    } finally {
      setSaving(false);
    }
  };

  const discard = () => {
    if (baseline) setForm(baseline);
    checks.reset();
    setBanner(null);
  };

  const uploadLogo = async (file: File) => {
    const refusal = validateLogoFile(file);
    setLogoError(refusal ? t(LOGO_REFUSALS.get(refusal) ?? 'admin.profile.logo.uploadError') : null);
    setBanner(null);
    if (refusal || !workspaceId) return;
    setLogoAction('upload');
    try {
      await uploadWorkspaceLogo(workspaceId, file);
      setBanner({ kind: 'info', text: t('admin.profile.logo.uploaded') });
    } catch (failure) {
      // The service refuses a file that is not the picture it claims to be with the same words.
      const refusedAs = failure instanceof Error ? LOGO_REFUSALS.get(failure.message) : undefined;
      setLogoError(refusedAs ? t(refusedAs) : adminErrorText(failure, t('admin.profile.logo.uploadError'), denied));
    } finally {
      setLogoAction(null);
    }
  };

  const removeLogo = async () => {
    if (!workspaceId) return;
    setLogoError(null);
    setBanner(null);
    setLogoAction('remove');
    try {
      await removeWorkspaceLogo(workspaceId);
      setBanner({ kind: 'info', text: t('admin.profile.logo.removed') });
    } catch (failure) {
      setLogoError(adminErrorText(failure, t('admin.profile.logo.removeError'), denied));
    } finally {
      setLogoAction(null);
    }
  };

  return { cached, form: values, setForm, checks, dirty, saving, banner, save, discard, logoAction, logoError, uploadLogo, removeLogo };
}
