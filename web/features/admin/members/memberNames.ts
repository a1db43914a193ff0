import type { WorkspaceMember } from './workspaceMember';

const filled = (text: string | null | undefined) => text?.trim() ?? '';

/** The display name, else the sign-in name, else the e-mail; the user id when the member has none of them. */
export function memberDisplayName(member: WorkspaceMember): string {
  return filled(member.display_name) || filled(member.username) || filled(member.email) || member.user_id;
}

/** The e-mail under the name, unless the name already is it. */
export function memberSecondaryLine(member: WorkspaceMember): string | undefined {
  const email = filled(member.email);
  return email && email !== memberDisplayName(member) ? email : undefined;
}
