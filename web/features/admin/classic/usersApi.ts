import { apiDelete, apiGet, apiPost } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import type { WorkspaceMember } from '../members/workspaceMember';

/** A user as GET /api/v1/users/{id} answers. */
export interface WorkspaceUser {
  id: string;
  username: string;
  email: string;
  display_name?: string | null;
  created_at: string;
}

export interface UserMembership {
  workspace_id: string;
  role: string;
}

export interface NewUser {
  username: string;
  email: string;
  role: WorkspaceRole;
  display_name?: string;
}

const segment = encodeURIComponent;

/** The older page reads a bare list only; any other shape counts as no members. */
export async function listWorkspaceMembers(workspaceId: string): Promise<WorkspaceMember[]> {
  const answer = await apiGet(API_ENDPOINTS.users.workspaceMembers(segment(workspaceId)));
  return Array.isArray(answer) ? (answer as WorkspaceMember[]) : [];
}

export const getUser = (id: string) => apiGet<WorkspaceUser>(API_ENDPOINTS.users.get(segment(id)));

/** A failure, or any answer but a list, counts as no memberships. */
export async function getMemberships(id: string): Promise<UserMembership[]> {
  const answer = await apiGet(API_ENDPOINTS.users.memberships(segment(id))).catch(() => []);
  return Array.isArray(answer) ? (answer as UserMembership[]) : [];
}

export async function deleteUser(id: string): Promise<void> {
  await apiDelete(API_ENDPOINTS.users.delete(segment(id)));
}

export async function createUser(user: NewUser): Promise<void> {
  await apiPost(API_ENDPOINTS.users.create, user);
}
