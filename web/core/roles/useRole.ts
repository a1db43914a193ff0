import { useMemo } from 'react';
import { useAuth } from '../auth/useAuth';
import { roleCan } from './roleCan';
import { roleFromGroups } from './roleFromGroups';
import type { Permission } from './rolePermissions';
import type { WorkspaceRole } from './WorkspaceRole';

/** The signed-in user's one role, from the ID token's groups, whatever workspace is active. */
export function useRole(): { role: WorkspaceRole; can: (permission: Permission) => boolean } {
  const { user } = useAuth();
  const groups = user?.groups ?? [];
  // Recomputed when the names change, not when a new list with the same names arrives.
  const groupsKey = groups.join('|');
  return useMemo(() => {
    const role = roleFromGroups(groups);
    return { role, can: (permission: Permission) => roleCan(role, permission) };
  }, [groupsKey]);
}
