import { isOwnerOrAdmin } from '../../core/roles/isOwnerOrAdmin';
import { roleFromGroups } from '../../core/roles/roleFromGroups';
import type { AuditPolicyState } from './AuditPolicyContext';

/**
 * Undecided while loading; a policy that could not be read counts as managers only. The group Managers is
 * named exactly; owners and admins pass as they pass every guard, by their role.
 */
export function isAuditAuthorized(groups: readonly string[], state: AuditPolicyState): boolean {
  if (state.phase === 'loading') return false;
  const policy = state.phase === 'failed' ? 'managers_only' : state.policy;
  if (policy === 'all_users') return true;
  return groups.includes('Managers') || isOwnerOrAdmin(roleFromGroups(groups));
}
