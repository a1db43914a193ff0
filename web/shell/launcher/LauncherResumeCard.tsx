import { ArrowRight, Clock, Sparkles } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { AppTile } from './AppTile';
import type { LauncherPalette } from './launcherPalette';
import { localizeSuiteApp } from './localizeSuiteApp';
import type { SuiteApp } from './suiteApps';

interface LauncherResumeCardProps {
  /** The application to resume; none gives the empty box. */
  app: SuiteApp | null;
  /** The formatted time of its newest opening, "" when unknown. */
  openedAt: string;
  palette: LauncherPalette;
  onOpen: (app: SuiteApp) => void;
}

export function LauncherResumeCard({ app, openedAt, palette, onOpen }: LauncherResumeCardProps) {
  const { t } = useTranslation();
  if (!app) {
    return (
      <div className={`flex items-center gap-4 rounded-2xl border-2 border-dashed p-5 ${palette.dashed}`}>
        <span className="flex size-11 shrink-0 items-center justify-center rounded-xl bg-accent-teal/10 text-accent-teal" aria-hidden="true">
          <Sparkles size={20} />
        </span>
        <div>
          <p className="font-semibold">{t('launcher.resume.emptyTitle')}</p>
          <p className={`text-sm ${palette.muted}`}>{t('launcher.resume.emptyBody')}</p>
        </div>
      </div>
    );
  }
  const { name } = localizeSuiteApp(t, app);
  return (
    <button
      type="button"
      onClick={() => onOpen(app)}
      className={`group flex w-full items-center gap-4 rounded-2xl border p-5 text-left shadow-sm transition hover:shadow-md focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent-teal ${palette.surface}`}
    >
      <AppTile appId={app.id} tone="solid" />
      <span className="min-w-0 flex-1">
        <span className="block text-xs font-semibold tracking-wide text-accent-teal uppercase">{t('launcher.resume.eyebrow')}</span>
        <span className="block truncate text-base font-bold">{name}</span>
        {openedAt && (
          <span className={`mt-0.5 flex items-center gap-1.5 text-xs ${palette.muted}`}>
            <Clock size={12} aria-hidden="true" />
            {openedAt}
          </span>
        )}
      </span>
      <span className="flex items-center gap-1 text-sm font-semibold text-accent-teal">
        <span className="hidden sm:inline">{t('launcher.resume.action')}</span>
        <ArrowRight size={16} aria-hidden="true" className="transition group-hover:translate-x-0.5" />
      </span>
    </button>
  );
}
