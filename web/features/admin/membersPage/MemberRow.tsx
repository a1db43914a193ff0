import { useTranslation } from 'react-i18next';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { memberDisplayName, memberSecondaryLine } from '../members/memberNames';
import type { RosterEntry } from '../members/workspaceMember';
import { RoleSelect } from './RoleSelect';
import { rowInitials } from './rowInitials';

interface MemberRowProps {
  entry: RosterEntry;
  canManage: boolean;
  onRoleChange: (userId: string, role: WorkspaceRole) => void;
  onRemove: (userId: string) => void;
  onRevoke: (invitationId: string) => void;
  savingRoleFor: string | null;
  removingFor: string | null;
  revokingFor: string | null;
}

function DangerButton({ label, busy, text, busyText, onClick }: { label: string; busy: boolean; text: string; busyText: string; onClick: () => void }) {
  return (
    <button type="button" className="adm-button adm-button--danger adm-button--small" aria-label={label} disabled={busy} onClick={onClick}>
      {busy ? busyText : text}
    </button>
  );
}

export function MemberRow({ entry, canManage, onRoleChange, onRemove, onRevoke, savingRoleFor, removingFor, revokingFor }: MemberRowProps) {
  const { t } = useTranslation();
  const pending = entry.kind === 'pending';
  const name = pending ? entry.invitation.email : memberDisplayName(entry.member);
  const secondary = pending ? undefined : memberSecondaryLine(entry.member);
  const role = pending ? entry.invitation.role : entry.member.role;

  return (
    <li className="adm-member-row">
      <span className={`adm-avatar ${pending ? 'adm-avatar--pending' : 'adm-avatar--soft'}`} aria-hidden="true">
        {rowInitials(name)}
      </span>
      <span className="adm-person-copy">
        <strong>{name}</strong>
        {secondary && <small>{secondary}</small>}
      </span>
      <span className={`adm-badge ${pending ? 'adm-badge--amber' : 'adm-badge--green'}`} data-status={pending ? 'pending' : 'active'}>
        {t(pending ? 'admin.members.status.pending' : 'admin.members.status.active')}
      </span>
      <span className="adm-member-controls">
        {canManage && entry.kind === 'active' ? (
          <>
            <RoleSelect
              value={entry.member.role}
              disabled={savingRoleFor === entry.member.user_id}
              ariaLabel={t('admin.members.roleForLabel', { name })}
              onChange={(next) => onRoleChange(entry.member.user_id, next)}
            />
            <DangerButton
              label={t('admin.members.removeMemberLabel', { name })}
              busy={removingFor === entry.member.user_id}
              text={t('admin.members.remove')}
              busyText={t('admin.members.removing')}
              onClick={() => onRemove(entry.member.user_id)}
            />
          </>
        ) : (
          <span className="adm-role-text">{t(`admin.roles.${role}`)}</span>
        )}
        {canManage && entry.kind === 'pending' && (
          <DangerButton
            label={t('admin.members.revokeInviteLabel', { name })}
            busy={revokingFor === entry.invitation.id}
            text={t('admin.members.revoke')}
            busyText={t('admin.members.revoking')}
            onClick={() => onRevoke(entry.invitation.id)}
          />
        )}
      </span>
    </li>
  );
}
