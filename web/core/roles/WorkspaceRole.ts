export type WorkspaceRole = 'owner' | 'admin' | 'accountant' | 'staff' | 'read_only';

/** Highest first. */
export const ROLE_PRECEDENCE: readonly WorkspaceRole[] = ['owner', 'admin', 'accountant', 'staff', 'read_only'];

export const DEFAULT_ROLE: WorkspaceRole = 'read_only';
