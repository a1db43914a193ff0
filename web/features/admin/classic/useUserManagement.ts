import { useCallback, useEffect, useState } from 'react';
import { APIClientError } from '../../../core/api/APIClientError';
import { useToasts } from '../../../core/errors/useToasts';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { changeMemberRole, removeMember } from '../members/membersApi';
import type { WorkspaceMember } from '../members/workspaceMember';
import { messageOr } from './messageOr';
import { roleLabel } from './roleLabel';
import { deleteUser, getMemberships, getUser, listWorkspaceMembers, type UserMembership, type WorkspaceUser } from './usersApi';

export type UsersView = 'list' | 'detail' | 'create';
export type PendingConfirm = 'delete' | 'removeMembership' | null;

const quoted = (user: WorkspaceUser) => `"${user.username}"`;

/** The older user-management page: the members list, one user's details and the changes made from them. */
export function useUserManagement() {
  const { activeWorkspaceId, isMultiWorkspace } = useWorkspace();
  const toasts = useToasts();
  const [view, setView] = useState<UsersView>('list');
  const [members, setMembers] = useState<WorkspaceMember[]>([]);
  const [loading, setLoading] = useState(true);
  const [listError, setListError] = useState<string | null>(null);
  const [search, setSearch] = useState('');
  const [selected, setSelected] = useState<WorkspaceMember | null>(null);
  const [user, setUser] = useState<WorkspaceUser | null>(null);
  const [memberships, setMemberships] = useState<UserMembership[]>([]);
  const [detailLoading, setDetailLoading] = useState(false);
  const [detailError, setDetailError] = useState<string | null>(null);
  const [notFound, setNotFound] = useState(false);
  const [processing, setProcessing] = useState(false);
  const [confirm, setConfirm] = useState<PendingConfirm>(null);

  const loadList = useCallback(async () => {
    if (!activeWorkspaceId) {
      setMembers([]);
      setLoading(false);
      setListError(isMultiWorkspace ? 'Select a workspace to manage its members.' : 'No active workspace resolved.');
      return;
    }
    setLoading(true);
    setListError(null);
    try {
      setMembers(await listWorkspaceMembers(activeWorkspaceId));
    } catch (failure) {
      setListError(messageOr(failure, 'Failed to fetch members'));
    }
    setLoading(false);
  }, [activeWorkspaceId, isMultiWorkspace]);

  useEffect(() => {
    void loadList();
  }, [loadList]);

  const openDetail = async (entry: WorkspaceMember) => {
    setSelected(entry);
    setUser(null);
    setView('detail');
    setDetailLoading(true);
    setDetailError(null);
    setNotFound(false);
    const [details, held] = await Promise.allSettled([getUser(entry.user_id), getMemberships(entry.user_id)]);
    setMemberships(held.status === 'fulfilled' ? held.value : []);
    if (details.status === 'fulfilled') setUser(details.value);
    else if (details.reason instanceof APIClientError && details.reason.statusCode === 404) setNotFound(true);
    else setDetailError(messageOr(details.reason, 'Failed to fetch user details'));
    setDetailLoading(false);
  };

  const backToList = (reload: boolean) => {
    setView('list');
    setSelected(null);
    setUser(null);
    if (reload) void loadList();
  };

  const currentRole = memberships.find((membership) => membership.workspace_id === activeWorkspaceId)?.role ?? selected?.role ?? null;

  const changeRole = async (role: WorkspaceRole) => {
    if (!user) return;
    setProcessing(true);
    try {
      const updated = await changeMemberRole(user.id, role);
      toasts.showSuccess(`Role for ${quoted(user)} set to ${roleLabel(role)}`);
      setMemberships((held) => [...held.filter((membership) => membership.workspace_id !== updated.workspace_id), updated]);
      setMembers((list) => list.map((member) => (member.user_id === user.id ? { ...member, role } : member)));
    } catch (failure) {
      toasts.showError(messageOr(failure, 'Failed to update role'));
    }
    setProcessing(false);
  };

  const confirmAction = async () => {
    if (!user || !confirm) return;
    setProcessing(true);
    try {
      if (confirm === 'removeMembership') {
        await removeMember(user.id);
        toasts.showSuccess(`Removed ${quoted(user)} from this workspace`);
      } else {
        await deleteUser(user.id);
        toasts.showSuccess(`User ${quoted(user)} deleted successfully`);
      }
      backToList(true);
    } catch (failure) {
      const gone = confirm === 'delete' && failure instanceof APIClientError && failure.statusCode === 404;
      if (gone) {
        toasts.showError('User not found');
        backToList(true);
      } else {
        toasts.showError(messageOr(failure, confirm === 'delete' ? 'Failed to delete user' : 'Failed to remove membership'));
      }
    }
    setProcessing(false);
    setConfirm(null);
  };

  const needle = search.toLowerCase();
  const shown = needle === '' ? members : members.filter((member) => member.user_id.toLowerCase().includes(needle) || member.role.toLowerCase().includes(needle));

  return {
    toasts,
    view,
    setView,
    shown,
    loading,
    listError,
    search,
    setSearch,
    openDetail,
    backToList,
    user,
    detailLoading,
    detailError,
    notFound,
    currentRole,
    activeWorkspaceId,
    processing,
    setProcessing,
    confirm,
    setConfirm,
    changeRole,
    confirmAction,
  };
}
