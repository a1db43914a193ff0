import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';

/** The five workspace roles, in the order every role list of the console shows them. */
export const WORKSPACE_ROLES: readonly WorkspaceRole[] = ['owner', 'admin', 'accountant', 'staff', 'read_only'];

/** One entry of a workspace's members list, as the service sends it. */
export interface WorkspaceMember {
  user_id: string;
  role: WorkspaceRole;
  email?: string;
  display_name?: string | null;
  username?: string;
}

export interface WorkspaceInvitation {
  id: string;
  email: string;
  role: WorkspaceRole;
  status: string;
}

export interface MembersRoster {
  members: WorkspaceMember[];
  pendingInvitations: WorkspaceInvitation[];
}

export type RosterEntry = { kind: 'active'; member: WorkspaceMember } | { kind: 'pending'; invitation: WorkspaceInvitation };
