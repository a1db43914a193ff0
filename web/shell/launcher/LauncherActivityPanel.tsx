import { History, Trash2 } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { AppTile } from './AppTile';
import { formatLauncherTime } from './formatLauncherTime';
import type { LauncherActivity } from './LauncherActivity';
import type { LauncherPalette } from './launcherPalette';

const SHOWN_ACTIVITY = 5;

interface LauncherActivityPanelProps {
  activity: LauncherActivity[];
  locale: string;
  palette: LauncherPalette;
  onClear: () => void;
}

export function LauncherActivityPanel({ activity, locale, palette, onClear }: LauncherActivityPanelProps) {
  const { t } = useTranslation();
  const shown = activity.slice(0, SHOWN_ACTIVITY);
  return (
    <section aria-labelledby="activity-title" className={`rounded-2xl border p-5 ${palette.surface}`}>
      <div className="flex items-start justify-between gap-3">
        <div className="flex items-start gap-3">
          <span className={`flex size-9 items-center justify-center rounded-lg ${palette.subtle}`} aria-hidden="true">
            <History size={18} />
          </span>
          <div>
            <h2 id="activity-title" className="text-base font-bold">
              {t('launcher.activity.title')}
            </h2>
            <p className={`text-sm ${palette.muted}`}>{t('launcher.activity.subtitle')}</p>
          </div>
        </div>
        {activity.length > 0 && (
          <button
            type="button"
            title={t('launcher.activity.clearTitle')}
            aria-label={t('launcher.activity.clearLabel')}
            onClick={onClear}
            className={`flex size-8 items-center justify-center rounded-lg ${palette.muted} ${palette.hover}`}
          >
            <Trash2 size={16} aria-hidden="true" />
          </button>
        )}
      </div>
      {shown.length === 0 ? (
        <div className="flex flex-col items-center gap-1 py-8 text-center">
          <History size={22} aria-hidden="true" className={palette.muted} />
          <p className="mt-1 text-sm font-semibold">{t('launcher.activity.emptyTitle')}</p>
          <p className={`text-sm ${palette.muted}`}>{t('launcher.activity.emptyBody')}</p>
        </div>
      ) : (
        <ol className="mt-4">
          {shown.map((entry, index) => (
            <li key={entry.id} className="relative flex gap-3 pb-4 last:pb-0">
              {index < shown.length - 1 && <span aria-hidden="true" className={`absolute top-9 bottom-0 left-[15px] w-px border-l ${palette.border}`} />}
              <AppTile appId={entry.appId} tone="tint" size={32} />
              <div className="min-w-0">
                <p className="text-sm font-medium">
                  {t('launcher.activity.opened', { app: t(`launcher.apps.${entry.appId}.name`, { defaultValue: entry.appName }) })}
                </p>
                <p className={`text-xs ${palette.muted}`}>{formatLauncherTime(entry.timestamp, locale)}</p>
              </div>
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
