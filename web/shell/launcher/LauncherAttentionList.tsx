import { ArrowRight, Bell } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { AppTile } from './AppTile';
import type { LauncherPalette } from './launcherPalette';
import type { LauncherUpdate } from './launcherUpdates';
import type { SuiteAppId } from './suiteApps';

interface LauncherAttentionListProps {
  updates: readonly LauncherUpdate[];
  palette: LauncherPalette;
  onOpenApp: (appId: SuiteAppId) => void;
}

export function LauncherAttentionList({ updates, palette, onOpenApp }: LauncherAttentionListProps) {
  const { t } = useTranslation();
  return (
    <section aria-labelledby="workspace-updates-title" className={`rounded-2xl border p-5 ${palette.surface}`}>
      <div className="flex items-start justify-between gap-3">
        <div className="flex items-start gap-3">
          <span className="flex size-9 items-center justify-center rounded-lg bg-amber-100 text-amber-700" aria-hidden="true">
            <Bell size={18} />
          </span>
          <div>
            <h2 id="workspace-updates-title" className="text-base font-bold">
              {t('launcher.updates.title')}
            </h2>
            <p className={`text-sm ${palette.muted}`}>{t('launcher.updates.subtitle')}</p>
          </div>
        </div>
        {updates.length > 0 && (
          <span className="rounded-full bg-amber-100 px-2.5 py-1 text-xs font-semibold text-amber-800">
            {t('launcher.updates.newCount', { count: updates.length })}
          </span>
        )}
      </div>
      {updates.length === 0 && <p className={`mt-4 text-sm ${palette.muted}`}>{t('launcher.updates.none')}</p>}
      <ul className="mt-4 flex flex-col gap-2">
        {updates.map((update) => {
          const base = `launcher.updates.items.${update.key}`;
          return (
            <li key={update.id}>
              <button
                type="button"
                onClick={() => onOpenApp(update.appId)}
                className={`group flex w-full items-center gap-3 rounded-xl p-3 text-left transition focus-visible:outline-2 focus-visible:outline-accent-teal ${palette.hover}`}
              >
                <AppTile appId={update.appId} tone="tint" size={38} />
                <span className="min-w-0 flex-1">
                  <span className={`block text-xs font-semibold uppercase ${palette.muted}`}>{t(`${base}.app`)}</span>
                  <span className="block text-sm font-semibold">{t(`${base}.title`, update.values)}</span>
                  <span className={`block text-sm ${palette.muted}`}>{t(`${base}.detail`, update.values)}</span>
                </span>
                <span className="hidden items-center gap-1 text-sm font-semibold text-accent-teal sm:flex">
                  {t('launcher.updates.review')}
                  <ArrowRight size={14} aria-hidden="true" />
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
