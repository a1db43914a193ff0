import { UserPlus } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { useAuth } from '../../../core/auth/useAuth';
import { ConfirmDialog } from '../../../core/classic/ConfirmDialog';
import { isOwnerOrAdmin } from '../../../core/roles/isOwnerOrAdmin';
import { useRole } from '../../../core/roles/useRole';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { memberDisplayName } from '../members/memberNames';
import { useMembersRoster } from '../members/useMembersRoster';
import type { MembersRoster, RosterEntry, WorkspaceMember } from '../members/workspaceMember';
import { AdminPanel } from '../shell/AdminPanel';
import { AdminErrorState, AdminLoadingState, AdminNotice } from '../shell/AdminStates';
import { InviteForm } from './InviteForm';
import { MemberRow } from './MemberRow';
import { useMemberActions } from './useMemberActions';

const normalised = (email: string | undefined) => email?.trim().toLowerCase() ?? '';

/** The signed-in user's own row, by e-mail; none when the e-mail matches no member. */
function ownMemberIdOf(members: readonly WorkspaceMember[], email: string | undefined): string | null {
  const own = normalised(email);
  if (own === '') return null;
  return members.find((member) => normalised(member.email) === own)?.user_id ?? null;
}

function rosterEntries({ members, pendingInvitations }: MembersRoster): RosterEntry[] {
  return [
    ...members.map((member): RosterEntry => ({ kind: 'active', member })),
    ...pendingInvitations.map((invitation): RosterEntry => ({ kind: 'pending', invitation })),
  ];
}

const entryKey = (entry: RosterEntry) => (entry.kind === 'active' ? `active:${entry.member.user_id}` : `pending:${entry.invitation.email}`);

export function AdminMembersPage() {
  const { t } = useTranslation();
  const { user } = useAuth();
  const { role } = useRole();
  const { needsSelection } = useWorkspace();
  const roster = useMembersRoster();
  const canManage = isOwnerOrAdmin(role);
  const actions = useMemberActions(roster, ownMemberIdOf(roster.data?.members ?? [], user?.email));

  const heading = (
    <header className="adm-page-heading">
      <div>
        <p className="adm-eyebrow">{t('admin.nav.groups.workspace')}</p>
        <h1 id="adm-members-title">{t('admin.members.title')}</h1>
        {!needsSelection && <p className="adm-subtitle">{t('admin.members.subtitle')}</p>}
      </div>
    </header>
  );
  if (needsSelection) {
    return (
      <section className="adm-page" aria-labelledby="adm-members-title">
        {heading}
        <p className="adm-empty" role="status">
          {t('admin.members.selectWorkspace')}
        </p>
      </section>
    );
  }

  const entries = roster.data ? rosterEntries(roster.data) : [];
  const memberCount = roster.data?.members.length ?? 0;
  const { notice } = actions;

  return (
    <section className="adm-page" aria-labelledby="adm-members-title">
      {heading}
      {roster.loading ? (
        <AdminLoadingState message={t('admin.members.loading')} />
      ) : roster.error ? (
        <AdminErrorState message={t('admin.members.loadError')} retryLabel={t('admin.async.retry')} onRetry={() => void roster.refetch()} />
      ) : (
        roster.data && (
          <div className="adm-members-grid">
            {canManage && (
              <AdminPanel icon={UserPlus} title={t('admin.invite.title')}>
                <InviteForm onInvite={(email, chosen) => void actions.invite(email, chosen)} inviting={actions.inviting} />
              </AdminPanel>
            )}
            {notice && <AdminNotice kind={notice.kind} text={t(notice.key)} />}
            <AdminPanel
              title={t('admin.members.rosterTitle')}
              aside={
                <>
                  <span className="adm-count">{memberCount}</span>
                <span className="adm-panel-note">{t('admin.members.rosterCount', { count: memberCount })}</span>
                </>
              }
            >
              {entries.length === 0 ? (
                <p className="adm-empty" role="status">
                  {t('admin.members.empty')}
                </p>
              ) : (
                <ul className="adm-member-list" aria-label={t('admin.members.listLabel')}>
                  {entries.map((entry) => (
                    <MemberRow
                      key={entryKey(entry)}
                      entry={entry}
                      canManage={canManage}
                      onRoleChange={(userId, next) => void actions.changeRole(userId, next)}
                      onRemove={actions.askRemove}
                      onRevoke={actions.askRevoke}
                      savingRoleFor={actions.savingRoleFor}
                      removingFor={actions.removingFor}
                      revokingFor={actions.revokingFor}
                    />
                  ))}
                </ul>
              )}
            </AdminPanel>
          </div>
        )
      )}
      <ConfirmDialog
        isOpen={actions.memberToRemove !== null}
        variant="danger"
        title={t('admin.members.removeConfirm.title')}
        message={t('admin.members.removeConfirm.message', { name: actions.memberToRemove ? memberDisplayName(actions.memberToRemove) : '' })}
        confirmLabel={t('admin.members.removeConfirm.confirmLabel')}
        cancelLabel={t('admin.members.removeConfirm.cancelLabel')}
        isProcessing={actions.memberToRemove !== null && actions.removingFor === actions.memberToRemove.user_id}
        onConfirm={() => void actions.confirmRemove()}
        onCancel={actions.cancelRemove}
      />
      <ConfirmDialog
        isOpen={actions.invitationToRevoke !== null}
        variant="danger"
        title={t('admin.members.revokeConfirm.title')}
        message={t('admin.members.revokeConfirm.message', { name: actions.invitationToRevoke?.email ?? '' })}
        confirmLabel={t('admin.members.revokeConfirm.confirmLabel')}
        cancelLabel={t('admin.members.revokeConfirm.cancelLabel')}
        isProcessing={actions.invitationToRevoke !== null && actions.revokingFor === actions.invitationToRevoke.id}
        onConfirm={() => void actions.confirmRevoke()}
        onCancel={actions.cancelRevoke}
      />
    </section>
  );
}
