import { useContext } from 'react';
import { useAuth } from '../../core/auth/useAuth';
import { AuditPolicyContext, type AuditPolicyState } from './AuditPolicyContext';
import { isAuditAuthorized } from './isAuditAuthorized';

export function useAuditPolicy(): { state: AuditPolicyState; auditAuthorized: boolean } {
  const state = useContext(AuditPolicyContext);
  const { user } = useAuth();
  return { state, auditAuthorized: isAuditAuthorized(user?.groups ?? [], state) };
}
