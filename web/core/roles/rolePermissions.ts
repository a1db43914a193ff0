import type { WorkspaceRole } from './WorkspaceRole';

export type Permission =
  | 'view'
  | 'create'
  | 'edit'
  | 'manage_accounting'
  | 'view_reports'
  | 'delete'
  | 'manage_users'
  | 'manage_workspace'
  | 'delete_workspace';

const READ_ONLY: readonly Permission[] = ['view'];
const STAFF: readonly Permission[] = [...READ_ONLY, 'create', 'edit'];
const ACCOUNTANT: readonly Permission[] = [...STAFF, 'manage_accounting', 'view_reports'];
const ADMIN: readonly Permission[] = [...ACCOUNTANT, 'delete', 'manage_users', 'manage_workspace'];

/** Each role has everything of the role below it. */
export const ROLE_PERMISSIONS: Readonly<Record<WorkspaceRole, readonly Permission[]>> = {
  read_only: READ_ONLY,
  staff: STAFF,
  accountant: ACCOUNTANT,
  admin: ADMIN,
  owner: [...ADMIN, 'delete_workspace'],
};
