import { useEffect, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../auth/useAuth';
import { useWorkspace } from '../workspace/useWorkspace';
import { isOwnerOrAdmin } from './isOwnerOrAdmin';
import { useRole } from './useRole';

const centred = 'flex min-h-screen items-center justify-center p-6 text-center text-sm text-slate-600 dark:text-slate-300';

/** Workspace administration is shown to owners and admins; the service checks the rights itself. */
export function AdminGuard({ children }: { children: ReactNode }) {
  const { isLoading } = useAuth();
  // Standing inside the workspace provider is part of the contract, even though only the role decides here.
  useWorkspace();
  const { role } = useRole();
  const navigate = useNavigate();
  const { t } = useTranslation();
  const allowed = isOwnerOrAdmin(role);

  useEffect(() => {
    if (!isLoading && !allowed) navigate('/dashboard', { replace: true });
  }, [isLoading, allowed, navigate]);

  if (isLoading) {
    return (
      <div role="status" aria-busy="true" className={centred}>
        {t('admin.loading')}
      </div>
    );
  }
  if (!allowed) {
    return (
      <div role="alert" className={centred}>
        {t('admin.accessDenied')}
      </div>
    );
  }
  return <>{children}</>;
}
