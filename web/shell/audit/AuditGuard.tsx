import { useEffect, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { useAuditPolicy } from './useAuditPolicy';

export function AuditGuard({ children }: { children: ReactNode }) {
  const { state, auditAuthorized } = useAuditPolicy();
  const navigate = useNavigate();
  const decided = state.phase !== 'loading';
  useEffect(() => {
    if (decided && !auditAuthorized) navigate('/dashboard', { replace: true });
  }, [decided, auditAuthorized, navigate]);
  return decided && auditAuthorized ? <>{children}</> : null;
}
