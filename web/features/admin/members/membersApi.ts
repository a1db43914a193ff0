import { apiDelete, apiGet, apiPost, apiPut } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { unwrapList } from '../../../core/api/unwrapList';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import type { WorkspaceInvitation, WorkspaceMember } from './workspaceMember';

const segment = encodeURIComponent;

export async function listMembers(workspaceId: string): Promise<WorkspaceMember[]> {
  return unwrapList<WorkspaceMember>(await apiGet(API_ENDPOINTS.members.list(segment(workspaceId))));
}

/** Only the pending ones: accepted and revoked invitations never reach the roster. */
export async function listPendingInvitations(workspaceId: string): Promise<WorkspaceInvitation[]> {
  const invitations = unwrapList<WorkspaceInvitation>(await apiGet(API_ENDPOINTS.members.invitations(segment(workspaceId))));
  return invitations.filter((invitation) => invitation.status === 'pending');
}

export async function inviteMember(workspaceId: string, email: string, role: WorkspaceRole): Promise<void> {
  await apiPost(API_ENDPOINTS.members.invitations(segment(workspaceId)), { email, role });
}

/** The path names no workspace: the service acts in the one of the request's tenant header. Answers the membership. */
export const changeMemberRole = (userId: string, role: WorkspaceRole) =>
  apiPut<{ workspace_id: string; role: string }>(API_ENDPOINTS.users.memberships(segment(userId)), { role });

export async function removeMember(userId: string): Promise<void> {
  await apiDelete(API_ENDPOINTS.users.memberships(segment(userId)));
}

export async function revokeInvitation(workspaceId: string, invitationId: string): Promise<void> {
  await apiDelete(API_ENDPOINTS.members.invitation(segment(workspaceId), segment(invitationId)));
}
