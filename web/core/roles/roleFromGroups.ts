import { normalizeGroupName } from './normalizeGroupName';
import { DEFAULT_ROLE, ROLE_PRECEDENCE, type WorkspaceRole } from './WorkspaceRole';

/** The highest role any group names; read-only when none does. */
export function roleFromGroups(groups: unknown): WorkspaceRole {
  if (!Array.isArray(groups) || groups.length === 0) return DEFAULT_ROLE;
  const named = new Set(groups.map(normalizeGroupName));
  return ROLE_PRECEDENCE.find((role) => named.has(role)) ?? DEFAULT_ROLE;
}
