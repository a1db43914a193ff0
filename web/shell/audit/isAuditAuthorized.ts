import type { AuditPolicyState } from './AuditPolicyContext';

const AUDIT_GROUPS = ['Managers', 'Admins'];

/** Undecided while loading; a policy that could not be read counts as managers only. Group names are exact. */
export function isAuditAuthorized(groups: readonly string[], state: AuditPolicyState): boolean {
  if (state.phase === 'loading') return false;
  const policy = state.phase === 'failed' ? 'managers_only' : state.policy;
  if (policy === 'all_users') return true;
  return groups.some((group) => AUDIT_GROUPS.includes(group));
}
