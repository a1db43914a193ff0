import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { memberDisplayName, memberSecondaryLine } from '../members/memberNames';
import type { MembersRoster } from '../members/workspaceMember';

export const TEAM_PREVIEW_LIMIT = 6;

export interface TeamPerson {
  key: string;
  name: string;
  detail?: string;
  role: WorkspaceRole;
  pending: boolean;
}

/** Every member in the list's order, then every pending invitation. */
export function teamPeople({ members, pendingInvitations }: MembersRoster): TeamPerson[] {
  return [
    ...members.map((member) => ({
      key: `active:${member.user_id}`,
      name: memberDisplayName(member),
      detail: memberSecondaryLine(member),
      role: member.role,
      pending: false,
    })),
    ...pendingInvitations.map((invitation) => ({ key: `pending:${invitation.email}`, name: invitation.email, role: invitation.role, pending: true })),
  ];
}
