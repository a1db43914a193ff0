import type { ReactNode } from 'react';
import { useAuth } from '../core/auth/useAuth';
import { useAuditPolicy } from './audit/useAuditPolicy';
import { ClassicLayout } from './layouts/ClassicLayout';

/** An older page in the sidebar layout, on its own path. */
export function ClassicPageRoute({ currentPath, children }: { currentPath: string; children: ReactNode }) {
  const { logout } = useAuth();
  const { auditAuthorized } = useAuditPolicy();
  return (
    <ClassicLayout currentPath={currentPath} onLogout={() => void logout()} auditAuthorized={auditAuthorized}>
      {children}
    </ClassicLayout>
  );
}
