import { APIClientError } from '../../../core/api/APIClientError';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import type { WorkspaceMember } from './workspaceMember';

export type MemberChange = { kind: 'remove' } | { kind: 'demote'; nextRole: WorkspaceRole };

/** Whether the change takes the workspace's last owner away. */
export function wouldRemoveLastOwner(members: readonly WorkspaceMember[], userId: string, change: MemberChange): boolean {
  if (change.kind === 'demote' && change.nextRole === 'owner') return false;
  const member = members.find((candidate) => candidate.user_id === userId);
  if (member?.role !== 'owner') return false;
  return members.filter((candidate) => candidate.role === 'owner').length <= 1;
}

/** One "@" with something before it, a dotted domain without empty parts, and no blank anywhere; callers trim first. */
export function isValidInviteEmail(text: string): boolean {
  if (text === '' || /\s/.test(text)) return false;
  const parts = text.split('@');
  if (parts.length !== 2) return false;
  const [local, domain] = parts;
  return local !== '' && domain.includes('.') && domain.split('.').every((label) => label !== '');
}

/** The service's refusal to leave a workspace without an owner; other conflicts are not it. */
export function isLastOwnerError(error: unknown): boolean {
  return error instanceof APIClientError && error.statusCode === 409 && error.errorCode === 'last_owner';
}
