import { useId, useState, type FormEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { isValidInviteEmail } from '../members/memberRules';
import { WORKSPACE_ROLES } from '../members/workspaceMember';

interface InviteFormProps {
  onInvite: (email: string, role: WorkspaceRole) => void;
  inviting: boolean;
  initialRole?: WorkspaceRole;
}

export function InviteForm({ onInvite, inviting, initialRole = 'staff' }: InviteFormProps) {
  const { t } = useTranslation();
  const id = useId();
  const [email, setEmail] = useState('');
  const [role, setRole] = useState<WorkspaceRole>(initialRole);
  const [invalid, setInvalid] = useState(false);
  const errorId = `${id}-email-error`;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (inviting) return;
    const address = email.trim();
    if (!isValidInviteEmail(address)) {
      setInvalid(true);
      return;
    }
    setInvalid(false);
    onInvite(address, role);
  };

  return (
    <form className="adm-invite-form" aria-label={t('admin.invite.formLabel')} noValidate onSubmit={submit}>
      <div className="adm-field">
        <label htmlFor={`${id}-email`}>{t('admin.invite.emailLabel')}</label>
        <input
          id={`${id}-email`}
          type="email"
          className="adm-input"
          autoComplete="off"
          placeholder={t('admin.invite.emailPlaceholder')}
          value={email}
          aria-invalid={invalid || undefined}
          aria-describedby={invalid ? errorId : undefined}
          onChange={(event) => {
            setEmail(event.target.value);
            setInvalid(false);
          }}
        />
        {invalid && (
          <p id={errorId} className="adm-field-error" role="alert">
            {t('admin.invite.emailInvalid')}
          </p>
        )}
      </div>
      <div className="adm-field adm-field--role">
        <label htmlFor={`${id}-role`}>{t('admin.invite.roleLabel')}</label>
        <select id={`${id}-role`} className="adm-select" value={role} onChange={(event) => setRole(event.target.value as WorkspaceRole)}>
          {WORKSPACE_ROLES.map((option) => (
            <option key={option} value={option}>
              {t(`admin.role.${option}`)}
            </option>
          ))}
        </select>
      </div>
      <button type="submit" className="adm-button adm-button--primary" disabled={inviting}>
        {t(inviting ? 'admin.invite.inviting' : 'admin.invite.submit')}
      </button>
    </form>
  );
}
