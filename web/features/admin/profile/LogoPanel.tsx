import { Image, Trash2, Upload } from 'lucide-react';
import { useId, useRef, type ChangeEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { LOGO_MIME_TYPES } from '../../../core/account/logoLimits';
import type { BrandLogoImage } from '../../../core/branding/DocumentBrand';
import { AdminPanel } from '../shell/AdminPanel';

interface LogoPanelProps {
  logo?: BrandLogoImage;
  hasLogo: boolean;
  action: 'upload' | 'remove' | null;
  error: string | null;
  onFile: (file: File) => void;
  onRemove: () => void;
}

export function LogoPanel({ logo, hasLogo, action, error, onFile, onRemove }: LogoPanelProps) {
  const { t } = useTranslation();
  const id = useId();
  const input = useRef<HTMLInputElement>(null);
  const describedBy = [`${id}-hint`, error ? `${id}-error` : ''].filter(Boolean).join(' ');
  const chosen = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    // Emptied, so choosing the same file again is noticed.
    event.target.value = '';
    if (file) onFile(file);
  };

  return (
    <AdminPanel icon={Image} title={t('admin.profile.logo.title')}>
      <div className="adm-logo-frame">
        {logo ? (
          <img src={logo.dataUrl} alt={t('admin.profile.logo.alt')} />
        ) : (
          <span className="adm-logo-empty">
            <Image size={22} aria-hidden="true" />
            {t(hasLogo ? 'admin.profile.logo.unavailable' : 'admin.profile.logo.empty')}
          </span>
        )}
      </div>
      <input
        ref={input}
        type="file"
        className="adm-visually-hidden"
        accept={LOGO_MIME_TYPES.join(',')}
        aria-label={t('admin.profile.logo.choose')}
        aria-describedby={describedBy}
        disabled={action !== null}
        onChange={chosen}
      />
      <div className="adm-logo-actions">
        <button type="button" className="adm-button adm-button--secondary" disabled={action !== null} aria-busy={action === 'upload' || undefined} onClick={() => input.current?.click()}>
          <Upload size={16} aria-hidden="true" />
          {t(action === 'upload' ? 'admin.profile.logo.uploading' : hasLogo ? 'admin.profile.logo.replace' : 'admin.profile.logo.upload')}
        </button>
        {hasLogo && (
          <button type="button" className="adm-button adm-button--danger" disabled={action !== null} onClick={onRemove}>
            <Trash2 size={16} aria-hidden="true" />
            {t(action === 'remove' ? 'admin.profile.logo.removing' : 'admin.profile.logo.remove')}
          </button>
        )}
      </div>
      <p id={`${id}-hint`} className="adm-field-hint">
        {t('admin.profile.logo.hint')}
      </p>
      {error && (
        <p id={`${id}-error`} className="adm-field-error" role="alert">
          {error}
        </p>
      )}
    </AdminPanel>
  );
}
