import { createContext } from 'react';

/** "all_users" admits every signed-in user; "managers_only" the groups Managers and Admins. */
export type AuditAccessPolicy = 'all_users' | 'managers_only';

export type AuditPolicyState = { phase: 'loading' } | { phase: 'failed' } | { phase: 'loaded'; policy: AuditAccessPolicy };

export const AuditPolicyContext = createContext<AuditPolicyState>({ phase: 'loading' });
