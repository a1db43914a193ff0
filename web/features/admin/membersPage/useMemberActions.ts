import { useEffect, useRef, useState, type MutableRefObject } from 'react';
import { APIClientError } from '../../../core/api/APIClientError';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { changeMemberRole, inviteMember, removeMember, revokeInvitation } from '../members/membersApi';
import { isLastOwnerError, wouldRemoveLastOwner } from '../members/memberRules';
import type { MembersRosterState } from '../members/useMembersRoster';
import type { WorkspaceInvitation, WorkspaceMember } from '../members/workspaceMember';

export interface Notice {
  kind: 'info' | 'error';
  key: string;
}

const isForbidden = (error: unknown) => error instanceof APIClientError && error.statusCode === 403;

/** The dictionary key of a failed change: the permission text, the last-owner refusal, or the change's own text. */
function refusalKey(error: unknown, general: string): string {
  if (isForbidden(error)) return 'admin.permissionDenied';
  return isLastOwnerError(error) ? 'admin.members.lastOwner.server' : general;
}

function rememberFocus(opener: MutableRefObject<HTMLElement | null>) {
  opener.current = document.activeElement instanceof HTMLElement ? document.activeElement : null;
}

/**
 * The members page's four changes, each with its busy flag, one notice at a time, and the confirmations of a
 * removal and a revocation. The signed-in user's own row is checked against the last-owner rule before
 * anything is sent; every other row relies on the service's refusal.
 */
export function useMemberActions(roster: MembersRosterState, ownMemberId: string | null) {
  const [notice, setNotice] = useState<Notice | null>(null);
  const [inviting, setInviting] = useState(false);
  const [savingRoleFor, setSavingRoleFor] = useState<string | null>(null);
  const [removingFor, setRemovingFor] = useState<string | null>(null);
  const [revokingFor, setRevokingFor] = useState<string | null>(null);
  const [memberToRemove, setMemberToRemove] = useState<WorkspaceMember | null>(null);
  const [invitationToRevoke, setInvitationToRevoke] = useState<WorkspaceInvitation | null>(null);
  // The busy flags as of now, not as of the last render, so a second request in the same frame is refused too.
  const busy = useRef({ inviting: false, savingRole: false });
  const removeOpener = useRef<HTMLElement | null>(null);
  const revokeOpener = useRef<HTMLElement | null>(null);
  const focusBack = useRef<HTMLElement | null>(null);
  // The opener is disabled while its action runs: the focus goes back once the dialog and the busy flag are gone.
  const settled = !memberToRemove && !invitationToRevoke && !removingFor && !revokingFor;
  useEffect(() => {
    const element = focusBack.current;
    if (!element || !settled) return;
    focusBack.current = null;
    window.setTimeout(() => element.focus(), 0);
  });
  const returnFocus = (opener: MutableRefObject<HTMLElement | null>) => {
    focusBack.current = opener.current;
    opener.current = null;
  };
  const members = roster.data?.members ?? [];
  const error = (key: string) => setNotice({ kind: 'error', key });

  const invite = async (email: string, role: WorkspaceRole) => {
    const workspaceId = roster.workspaceId;
    if (busy.current.inviting || workspaceId === null) return;
    setNotice(null);
    busy.current.inviting = true;
    setInviting(true);
    try {
      await inviteMember(workspaceId, email, role);
      setNotice({ kind: 'info', key: 'admin.members.invite.success' });
      await roster.refetch();
    } catch (failure) {
      error(isForbidden(failure) ? 'admin.permissionDenied' : 'admin.members.invite.error');
    } finally {
      busy.current.inviting = false;
      setInviting(false);
    }
  };

  const changeRole = async (userId: string, role: WorkspaceRole) => {
    if (busy.current.savingRole) return;
    setNotice(null);
    if (userId === ownMemberId && wouldRemoveLastOwner(members, userId, { kind: 'demote', nextRole: role })) {
      error('admin.members.lastOwner.demote');
      return;
    }
    busy.current.savingRole = true;
    setSavingRoleFor(userId);
    try {
      await changeMemberRole(userId, role);
      await roster.refetch();
    } catch (failure) {
      error(refusalKey(failure, 'admin.members.roleChange.error'));
    } finally {
      busy.current.savingRole = false;
      setSavingRoleFor(null);
    }
  };

  const askRemove = (userId: string) => {
    setNotice(null);
    const member = members.find((candidate) => candidate.user_id === userId);
    if (!member) return;
    if (userId === ownMemberId && wouldRemoveLastOwner(members, userId, { kind: 'remove' })) {
      error('admin.members.lastOwner.remove');
      return;
    }
    rememberFocus(removeOpener);
    setMemberToRemove(member);
  };

  const cancelRemove = () => {
    setMemberToRemove(null);
    returnFocus(removeOpener);
  };

  const confirmRemove = async () => {
    if (!memberToRemove) return;
    const userId = memberToRemove.user_id;
    setRemovingFor(userId);
    try {
      await removeMember(userId);
      setMemberToRemove(null);
      returnFocus(removeOpener);
      await roster.refetch();
    } catch (failure) {
      error(refusalKey(failure, 'admin.members.removeConfirm.error'));
      setMemberToRemove(null);
      returnFocus(removeOpener);
    } finally {
      setRemovingFor(null);
    }
  };

  const askRevoke = (invitationId: string) => {
    setNotice(null);
    const invitation = roster.data?.pendingInvitations.find((candidate) => candidate.id === invitationId);
    if (!invitation) return;
    rememberFocus(revokeOpener);
    setInvitationToRevoke(invitation);
  };

  const cancelRevoke = () => {
    setInvitationToRevoke(null);
    returnFocus(revokeOpener);
  };

  const confirmRevoke = async () => {
    const workspaceId = roster.workspaceId;
    if (!invitationToRevoke || workspaceId === null) return;
    setRevokingFor(invitationToRevoke.id);
    try {
      await revokeInvitation(workspaceId, invitationToRevoke.id);
      setInvitationToRevoke(null);
      returnFocus(revokeOpener);
      await roster.refetch();
    } catch (failure) {
      const status = failure instanceof APIClientError ? failure.statusCode : undefined;
      error(status === 403 ? 'admin.permissionDenied' : status === 409 ? 'admin.members.revokeConfirm.notPending' : 'admin.members.revokeConfirm.error');
      setInvitationToRevoke(null);
      returnFocus(revokeOpener);
    } finally {
      setRevokingFor(null);
    }
  };

  return {
    notice,
    inviting,
    savingRoleFor,
    removingFor,
    revokingFor,
    memberToRemove,
    invitationToRevoke,
    invite,
    changeRole,
    askRemove,
    cancelRemove,
    confirmRemove,
    askRevoke,
    cancelRevoke,
    confirmRevoke,
  };
}
