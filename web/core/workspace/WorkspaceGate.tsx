import { Building2, LogOut, Plus } from 'lucide-react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../auth/useAuth';
import { useWorkspace } from './useWorkspace';
import { WorkspacePicker } from './WorkspacePicker';

const screen = 'flex min-h-screen items-center justify-center bg-workspace-surface p-6 text-workspace-navy dark:bg-workspace-navy dark:text-slate-100';
const card = 'w-full max-w-md rounded-2xl bg-white p-8 text-center shadow-xl dark:bg-workspace-navy-soft';
const primary =
  'flex items-center justify-center gap-2 rounded-lg bg-accent-teal px-4 py-2.5 text-sm font-semibold text-white hover:bg-workspace-accent';

/** Shows the page only once the user's workspaces are known and one of them is the active one. */
export function WorkspaceGate({ children }: { children: ReactNode }) {
  const { workspaces, loaded, error, needsSelection, reload, selectWorkspace } = useWorkspace();
  const { logout } = useAuth();
  const { t } = useTranslation();
  const navigate = useNavigate();

  if (!loaded && !error) {
    return (
      <div className={screen}>
        <span role="status" aria-busy="true" className="h-10 w-10 animate-spin rounded-full border-4 border-workspace-accent/25 border-t-workspace-accent" />
      </div>
    );
  }
  if (error) {
    return (
      <div className={screen}>
        <div className={card}>
          <h1 className="text-xl font-semibold">{t('workspaceSelection.loadErrorTitle')}</h1>
          <p className="mt-2 text-sm text-slate-500 dark:text-slate-400">{t('workspaceSelection.loadErrorBody')}</p>
          <div className="mt-6 flex justify-center gap-3">
            <button type="button" className={primary} onClick={() => void reload()}>
              {t('workspaceSelection.retry')}
            </button>
            <button
              type="button"
              className="rounded-lg border border-slate-300 px-4 py-2.5 text-sm font-semibold hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-white/5"
              onClick={() => void logout()}
            >
              {t('workspaceSelection.signOut')}
            </button>
          </div>
        </div>
      </div>
    );
  }
  if (workspaces.length === 0) {
    return (
      <div className={screen}>
        <div className={card}>
          <span className="mx-auto mb-4 flex h-14 w-14 items-center justify-center rounded-full bg-accent-teal/15 text-accent-teal">
            <Building2 size={28} aria-hidden="true" />
          </span>
          <h1 className="text-xl font-semibold">{t('workspaceSelection.emptyTitle')}</h1>
          <p className="mt-2 text-sm text-slate-500 dark:text-slate-400">{t('workspaceSelection.emptyBody')}</p>
          <button type="button" className={`${primary} mt-6 w-full`} onClick={() => navigate('/onboarding')}>
            <Plus size={16} aria-hidden="true" />
            {t('workspaceSelection.emptyCreate')}
          </button>
          <button
            type="button"
            className="mx-auto mt-3 flex items-center gap-1.5 text-sm text-slate-500 hover:text-workspace-navy dark:text-slate-400 dark:hover:text-slate-100"
            onClick={() => void logout()}
          >
            <LogOut size={14} aria-hidden="true" />
            {t('workspaceSelection.signOut')}
          </button>
        </div>
      </div>
    );
  }
  if (needsSelection) {
    // The picker dims the app's own surface: no page is rendered behind it.
    return (
      <div className="min-h-screen bg-workspace-surface dark:bg-workspace-navy">
        <WorkspacePicker workspaces={workspaces} onSelect={selectWorkspace} />
      </div>
    );
  }
  return <>{children}</>;
}
