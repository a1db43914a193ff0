import { useTranslation } from 'react-i18next';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { WORKSPACE_ROLES } from '../members/workspaceMember';

interface RoleSelectProps {
  value: WorkspaceRole;
  onChange: (role: WorkspaceRole) => void;
  disabled?: boolean;
  id?: string;
  ariaLabel?: string;
  describedById?: string;
}

export function RoleSelect({ value, onChange, disabled = false, id, ariaLabel, describedById }: RoleSelectProps) {
  const { t } = useTranslation();
  return (
    <select
      id={id}
      className="adm-select adm-select--compact"
      value={value}
      disabled={disabled}
      aria-label={ariaLabel ?? t('admin.roles.selectLabel')}
      aria-describedby={describedById}
      onChange={(event) => onChange(event.target.value as WorkspaceRole)}
    >
      {WORKSPACE_ROLES.map((role) => (
        <option key={role} value={role}>
          {t(`admin.roles.${role}`)}
        </option>
      ))}
    </select>
  );
}
