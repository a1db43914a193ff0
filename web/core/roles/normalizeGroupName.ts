import type { WorkspaceRole } from './WorkspaceRole';

const ROLES_BY_NAME: Readonly<Record<string, WorkspaceRole>> = {
  owner: 'owner',
  admin: 'admin',
  accountant: 'accountant',
  staff: 'staff',
  readonly: 'read_only',
};

/** "Admins", "ADMIN" and "admin" are all admin; "Read-Only", "read_only" and "ReadOnly" are read_only. */
export function normalizeGroupName(group: unknown): WorkspaceRole | null {
  if (typeof group !== 'string') return null;
  const letters = group.trim().toLowerCase().replace(/[^a-z0-9]/g, '');
  if (!letters) return null;
  const singular = letters.endsWith('s') ? letters.slice(0, -1) : letters;
  return Object.hasOwn(ROLES_BY_NAME, singular) ? ROLES_BY_NAME[singular] : null;
}
