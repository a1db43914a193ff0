import { Moon, Search, Shield, Sun } from 'lucide-react';
import { useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router-dom';
import { useAccountSummary } from '../../core/account/useAccountSummary';
import { useAuth } from '../../core/auth/useAuth';
import { LanguageButton } from '../../core/preferences/LanguageButton';
import { usePreferences } from '../../core/preferences/usePreferences';
import { isOwnerOrAdmin } from '../../core/roles/isOwnerOrAdmin';
import { useRole } from '../../core/roles/useRole';
import { useWorkspace } from '../../core/workspace/useWorkspace';
import { BrandHeader } from './BrandHeader';
import { formatLauncherTime } from './formatLauncherTime';
import { greetingKeyForHour } from './greetingKeyForHour';
import { LauncherAccountMenu } from './LauncherAccountMenu';
import { LauncherActivityPanel } from './LauncherActivityPanel';
import { LauncherAppCard } from './LauncherAppCard';
import { LauncherAttentionList } from './LauncherAttentionList';
import { launcherIdentity } from './launcherIdentity';
import { launcherLocale } from './launcherLocale';
import { LauncherNewsPanel } from './LauncherNewsPanel';
import { launcherPalette } from './launcherPalette';
import { LauncherResumeCard } from './LauncherResumeCard';
import { localizeSuiteApp } from './localizeSuiteApp';
import { lockReasonFor } from './lockReasonFor';
import { matchesQuery } from './matchesQuery';
import { SUITE_APPS, type SuiteApp, type SuiteAppId } from './suiteApps';
import { useLauncherHistory } from './useLauncherHistory';
import { useLauncherUpdates } from './useLauncherUpdates';
import { useSlashToSearch } from './useSlashToSearch';

const CARD_COLUMNS = SUITE_APPS.length > 3 ? 'xl:grid-cols-4' : 'xl:grid-cols-3';

/** The home screen of a signed-in user: greeting, the suite's applications, resume, attention items and history. */
export function Launcher() {
  const { t, i18n } = useTranslation();
  const { user } = useAuth();
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const { role } = useRole();
  const session = useAccountSummary();
  const preferences = usePreferences();
  const navigate = useNavigate();
  const [ownDark, setOwnDark] = useState(false);
  const [query, setQuery] = useState('');
  const searchRef = useRef<HTMLInputElement>(null);
  useSlashToSearch(searchRef);
  const updates = useLauncherUpdates(activeWorkspaceId);

  const dark = preferences ? preferences.theme === 'dark' : ownDark;
  const palette = launcherPalette(dark);
  const locale = launcherLocale(i18n.language);
  const ownerOrAdmin = isOwnerOrAdmin(role);
  const lockOf = (app: SuiteApp) => lockReasonFor(app, ownerOrAdmin);

  const { firstName, initials } = launcherIdentity(user, t('launcher.fallbackName'));
  const greeting = t(greetingKeyForHour(new Date().getHours()));
  const today = new Date().toLocaleDateString(locale, { weekday: 'long', month: 'long', day: 'numeric' });
  const workspace = workspaces.find((entry) => entry.id === activeWorkspaceId) ?? workspaces[0];
  const workspaceName = workspace?.name ?? t('launcher.defaultWorkspace');
  const { activity, lastOpenedId, record, clear: clearHistory } = useLauncherHistory(user?.id, workspace?.id);
  const roleLabel = t(`roles.${role}`, { defaultValue: session.role || role });

  const newestOpening = (appId: SuiteAppId) => activity.find((entry) => entry.appId === appId)?.timestamp;
  const resumeApp = SUITE_APPS.find((app) => app.id === lastOpenedId && lockOf(app) === null) ?? null;
  const resumeTime = resumeApp ? newestOpening(resumeApp.id) : undefined;

  const shownApps = useMemo(
    () => SUITE_APPS.filter((app) => matchesQuery(app, localizeSuiteApp(t, app), query)),
    [t, query],
  );

  const openApp = (app: SuiteApp) => {
    if (lockOf(app)) return;
    record(app);
    navigate(app.route);
  };
  const openAppById = (appId: SuiteAppId) => openApp(SUITE_APPS.find((app) => app.id === appId)!);
  const toggleTheme = () => (preferences ? preferences.toggleTheme() : setOwnDark((value) => !value));
  const themeLabel = t(dark ? 'launcher.theme.useLight' : 'launcher.theme.useDark');
  const headerButton = `flex size-9 items-center justify-center rounded-lg text-sm font-semibold ${palette.hover}`;

  return (
    <div className={`min-h-screen ${palette.page}`}>
      <header className={`sticky top-0 z-20 h-16 border-b backdrop-blur ${palette.header}`}>
        <div className="mx-auto flex h-full max-w-[1440px] items-center gap-3 px-4 sm:px-6 lg:px-8">
          <BrandHeader darkMode={dark} />
          <div className="flex flex-1 justify-center">
            <label className="relative w-full max-w-lg">
              <Search size={16} aria-hidden="true" className={`pointer-events-none absolute top-1/2 left-3 -translate-y-1/2 ${palette.muted}`} />
              <input
                ref={searchRef}
                type="search"
                value={query}
                onChange={(event) => setQuery(event.target.value)}
                placeholder={t('launcher.search.placeholder')}
                aria-label={t('launcher.search.label')}
                className={`h-10 w-full rounded-lg border pr-10 pl-9 text-sm outline-none ${palette.input}`}
              />
              <kbd aria-hidden="true" className={`qmh-kbd absolute top-1/2 right-2.5 hidden -translate-y-1/2 sm:inline-flex ${palette.muted}`}>
                /
              </kbd>
            </label>
          </div>
          <LanguageButton className={headerButton} />
          <button type="button" aria-label={themeLabel} data-tooltip={themeLabel} onClick={toggleTheme} className={headerButton}>
            {dark ? <Sun size={17} aria-hidden="true" /> : <Moon size={17} aria-hidden="true" />}
          </button>
          <LauncherAccountMenu
            initials={initials}
            session={session}
            roleLabel={roleLabel}
            workspaceName={workspaceName}
            darkMode={dark}
            onAdmin={ownerOrAdmin ? () => navigate('/admin') : undefined}
          />
        </div>
      </header>

      <main className="mx-auto flex max-w-[1440px] flex-col gap-10 px-4 py-8 sm:px-6 lg:px-8">
        <section className="grid items-center gap-6 lg:grid-cols-[minmax(0,1fr)_400px]">
          <div>
            <p className={`text-sm font-medium ${palette.muted}`}>
              {firstName ? `${greeting}, ${firstName}` : greeting} · {today}
            </p>
            <h1 className="mt-1 text-3xl font-bold tracking-tight sm:text-4xl">{workspaceName}</h1>
            <p className={`mt-2 ${palette.muted}`}>{t('launcher.tagline')}</p>
            <ul className="mt-4 flex flex-wrap gap-2 text-xs font-semibold">
              <li className={`inline-flex items-center gap-1.5 rounded-full px-3 py-1.5 ${palette.subtle}`}>
                <Shield size={13} aria-hidden="true" />
                {roleLabel}
              </li>
              <li className={`rounded-full px-3 py-1.5 ${palette.subtle}`}>{t('launcher.appCount', { count: SUITE_APPS.length })}</li>
              {updates.length > 0 && (
                <li className="rounded-full bg-amber-100 px-3 py-1.5 text-amber-800">{t('launcher.attentionCount', { count: updates.length })}</li>
              )}
            </ul>
          </div>
          <LauncherResumeCard app={resumeApp} openedAt={resumeTime ? formatLauncherTime(resumeTime, locale) : ''} palette={palette} onOpen={openApp} />
        </section>

        <section aria-labelledby="app-catalog-title">
          <div className="mb-4 flex items-end justify-between gap-4">
            <div>
              <h2 id="app-catalog-title" className="text-xl font-bold">
                {t('launcher.catalog.title')}
              </h2>
              <p className={`text-sm ${palette.muted}`}>{t('launcher.catalog.subtitle')}</p>
            </div>
            <p className={`text-sm font-medium ${palette.muted}`}>
              {query
                ? t('launcher.catalog.filtered', { shown: shownApps.length, total: SUITE_APPS.length })
                : t('launcher.catalog.available', { count: SUITE_APPS.length })}
            </p>
          </div>
          {shownApps.length === 0 ? (
            <div className={`flex flex-col items-center gap-3 rounded-2xl border-2 border-dashed p-10 text-center ${palette.dashed}`}>
              <p className="font-medium">{t('launcher.catalog.noMatches', { query })}</p>
              <button type="button" onClick={() => setQuery('')} className="rounded-lg bg-accent-teal px-4 py-2 text-sm font-semibold text-white hover:bg-workspace-accent">
                {t('launcher.catalog.clearSearch')}
              </button>
            </div>
          ) : (
            <div className={`grid gap-4 sm:grid-cols-2 ${CARD_COLUMNS}`}>
              {shownApps.map((app) => (
                <LauncherAppCard
                  key={app.id}
                  app={app}
                  palette={palette}
                  locale={locale}
                  lastOpened={newestOpening(app.id)}
                  lockReason={lockOf(app)}
                  onOpen={openApp}
                />
              ))}
            </div>
          )}
        </section>

        <div className="grid gap-6 xl:grid-cols-[minmax(0,1fr)_380px]">
          <LauncherAttentionList updates={updates} palette={palette} onOpenApp={openAppById} />
          <div className="flex flex-col gap-6">
            <LauncherActivityPanel activity={activity} locale={locale} palette={palette} onClear={clearHistory} />
            <LauncherNewsPanel onOpenInventory={() => openAppById('inventory')} />
          </div>
        </div>
      </main>
    </div>
  );
}
