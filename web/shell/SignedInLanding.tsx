import { LogOut, SlidersHorizontal } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { useWorkspaceProfile } from '../core/account/useWorkspaceProfile';
import { useAuth } from '../core/auth/useAuth';
import { LanguageButton } from '../core/preferences/LanguageButton';
import { ThemeButton } from '../core/preferences/ThemeButton';
import { usePreferences } from '../core/preferences/usePreferences';
import { useWorkspace } from '../core/workspace/useWorkspace';

const prefButton =
  'flex h-9 min-w-9 items-center justify-center rounded-lg border border-slate-300 px-2 text-sm font-semibold ' +
  'text-workspace-navy hover:bg-white/70 dark:border-slate-600 dark:text-slate-100 dark:hover:bg-white/10';

/** Where a signed-in user lands until the apps launcher is built: who is signed in, and the way out. */
export function SignedInLanding() {
  const { user, logout } = useAuth();
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const workspace = workspaces.find((entry) => entry.id === activeWorkspaceId);
  // The business name, as the service holds it for the active workspace.
  const { profile } = useWorkspaceProfile(workspace?.id);
  const preferences = usePreferences();
  const { t } = useTranslation();
  return (
    <main className="flex min-h-screen flex-col bg-workspace-surface text-workspace-navy dark:bg-workspace-navy dark:text-slate-100">
      <header className="flex items-center justify-end gap-2 p-4">
        <LanguageButton className={prefButton} />
        <ThemeButton className={prefButton} />
      </header>
      <section className="flex flex-1 flex-col items-center justify-center gap-4 px-6 pb-16 text-center">
        <h1 className="text-3xl font-bold tracking-tight">{t('signedIn.title')}</h1>
        <p className="text-lg">{t('signedIn.greeting', { name: user?.name || user?.username })}</p>
        {workspace && <p className="font-semibold">{t('signedIn.workspace', { name: profile?.business_name || workspace.name })}</p>}
        <p className="text-sm text-slate-500 dark:text-slate-400">{t('signedIn.note')}</p>
        <div className="mt-4 flex gap-3">
          <button
            type="button"
            onClick={preferences?.openDisplaySettings}
            className="flex items-center gap-2 rounded-lg border border-slate-300 px-4 py-2 text-sm font-semibold hover:bg-white dark:border-slate-600 dark:hover:bg-white/10"
          >
            <SlidersHorizontal size={16} aria-hidden="true" />
            {t('signedIn.displaySettings')}
          </button>
          <button
            type="button"
            onClick={() => void logout()}
            className="flex items-center gap-2 rounded-lg bg-accent-teal px-4 py-2 text-sm font-semibold text-white hover:bg-workspace-accent"
          >
            <LogOut size={16} aria-hidden="true" />
            {t('signedIn.signOut')}
          </button>
        </div>
      </section>
    </main>
  );
}
