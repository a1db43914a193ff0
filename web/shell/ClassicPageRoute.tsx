import type { ReactNode } from 'react';
import { useAccountSummary } from '../core/account/useAccountSummary';
import { useAuth } from '../core/auth/useAuth';
import { BusinessProvider } from '../core/session/BusinessProvider';
import { useAuditPolicy } from './audit/useAuditPolicy';
import { ClassicLayout } from './layouts/ClassicLayout';

/** An older page in the sidebar layout, on its own path; its documents are headed by the workspace, as the suite's are. */
export function ClassicPageRoute({ currentPath, children }: { currentPath: string; children: ReactNode }) {
  const { logout } = useAuth();
  const { auditAuthorized } = useAuditPolicy();
  const account = useAccountSummary();
  return (
    <BusinessProvider value={account}>
      <ClassicLayout currentPath={currentPath} onLogout={() => void logout()} auditAuthorized={auditAuthorized}>
        {children}
      </ClassicLayout>
    </BusinessProvider>
  );
}
