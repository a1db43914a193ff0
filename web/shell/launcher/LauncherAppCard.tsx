import { ArrowRight, CalendarDays, CheckCircle2, Clock, Lock } from 'lucide-react';
import { useId, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { AppTile } from './AppTile';
import { formatLauncherTime } from './formatLauncherTime';
import type { LauncherPalette } from './launcherPalette';
import { localizeSuiteApp } from './localizeSuiteApp';
import type { LauncherLockReason } from './lockReasonFor';
import type { SuiteApp } from './suiteApps';

interface LauncherAppCardProps {
  app: SuiteApp;
  palette: LauncherPalette;
  locale: string;
  /** The newest opening of this application on the device, as an ISO time. */
  lastOpened?: string;
  lockReason: LauncherLockReason | null;
  onOpen: (app: SuiteApp) => void;
}

export function LauncherAppCard({ app, palette, locale, lastOpened, lockReason, onOpen }: LauncherAppCardProps) {
  const { t } = useTranslation();
  const text = localizeSuiteApp(t, app);
  const nameId = useId();
  const descriptionId = useId();
  const locked = lockReason !== null;
  const open = () => {
    if (!locked) onOpen(app);
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    open();
  };
  const title =
    lockReason === 'beta' ? t('launcher.card.comingSoonTitle') : lockReason === 'role' ? t('launcher.card.lockedTitle') : undefined;
  const openedAt = lastOpened ? formatLauncherTime(lastOpened, locale) : '';

  return (
    <div
      role="button"
      tabIndex={locked ? -1 : 0}
      aria-disabled={locked || undefined}
      aria-labelledby={nameId}
      aria-describedby={descriptionId}
      title={title}
      onClick={open}
      onKeyDown={onKeyDown}
      className={`group flex h-full flex-col rounded-2xl border p-5 shadow-sm transition focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent-teal ${palette.surface} ${
        locked ? 'cursor-not-allowed' : 'cursor-pointer hover:-translate-y-0.5 hover:shadow-md'
      }`}
    >
      <div className="flex items-start justify-between gap-3">
        <span className={locked ? 'opacity-70' : undefined}>
          <AppTile appId={app.id} tone="solid" />
        </span>
        {lockReason === 'beta' && (
          <span className="inline-flex items-center gap-1 rounded-full bg-amber-100 px-2.5 py-1 text-xs font-semibold text-amber-800">
            <Lock size={12} aria-hidden="true" />
            {t('launcher.status.comingSoon')}
          </span>
        )}
        {lockReason === 'role' && (
          <span className={`inline-flex items-center gap-1 rounded-full px-2.5 py-1 text-xs font-semibold ${palette.subtle}`}>
            <Lock size={12} aria-hidden="true" />
            {t('launcher.card.ownersAndAdmins')}
          </span>
        )}
        {lockReason === null && (
          <span className="inline-flex items-center gap-1 rounded-full bg-emerald-100 px-2.5 py-1 text-xs font-semibold text-emerald-800">
            <CheckCircle2 size={12} aria-hidden="true" />
            {text.status}
          </span>
        )}
      </div>
      <h3 id={nameId} className="mt-4 text-base font-bold">
        {text.name}
      </h3>
      <p id={descriptionId} className={`mt-1 line-clamp-2 text-sm ${palette.muted}`}>
        {text.description}
      </p>
      <ul className="mt-4 mb-4 flex flex-wrap gap-1.5">
        {text.features.map((feature) => (
          <li key={feature} className={`rounded-md px-2 py-0.5 text-xs font-medium ${palette.subtle}`}>
            {feature}
          </li>
        ))}
      </ul>
      <div className={`mt-auto flex items-center justify-between gap-2 border-t pt-4 text-xs ${palette.border} ${palette.muted}`}>
        <span className="inline-flex items-center gap-1.5">
          {openedAt ? <Clock size={13} aria-hidden="true" /> : <CalendarDays size={13} aria-hidden="true" />}
          {openedAt || t('launcher.card.notOpened')}
        </span>
        {locked ? (
          <span className="inline-flex items-center gap-1 font-semibold">
            <Lock size={13} aria-hidden="true" />
            {lockReason === 'beta' ? t('launcher.status.comingSoon') : t('launcher.card.restricted')}
          </span>
        ) : (
          <span className="inline-flex items-center gap-1 font-semibold text-accent-teal">
            {t('launcher.card.open')}
            <ArrowRight size={13} aria-hidden="true" className="transition group-hover:translate-x-0.5" />
          </span>
        )}
      </div>
    </div>
  );
}
