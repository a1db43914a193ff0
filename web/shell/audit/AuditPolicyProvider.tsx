import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useAuth } from '../../core/auth/useAuth';
import { AuditPolicyContext, type AuditPolicyState } from './AuditPolicyContext';

/**
 * No service or setting holds an audit access policy in this system, so a signed-in session settles on
 * "failed" at once, which reads as managers only; signing out starts over.
 */
export function AuditPolicyProvider({ children }: { children: ReactNode }) {
  const { isAuthenticated } = useAuth();
  const [state, setState] = useState<AuditPolicyState>({ phase: 'loading' });
  const settledRef = useRef(false);

  useEffect(() => {
    if (!isAuthenticated) {
      settledRef.current = false;
      setState({ phase: 'loading' });
    } else if (!settledRef.current) {
      settledRef.current = true;
      setState({ phase: 'failed' });
    }
  }, [isAuthenticated]);

  return <AuditPolicyContext.Provider value={state}>{children}</AuditPolicyContext.Provider>;
}
