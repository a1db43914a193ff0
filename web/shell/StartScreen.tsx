import { SlidersHorizontal } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { LanguageButton } from '../core/preferences/LanguageButton';
import { ThemeButton } from '../core/preferences/ThemeButton';
import { usePreferences } from '../core/preferences/usePreferences';

const prefButton =
  'flex h-9 min-w-9 items-center justify-center rounded-lg border border-primary-medium/40 px-2 text-sm font-semibold ' +
  'text-primary-darkest hover:bg-white/60 dark:border-slate-600 dark:text-slate-100 dark:hover:bg-white/10';

/** The first screen until the route table takes over: the product name and the device preferences. */
export function StartScreen() {
  const { t } = useTranslation();
  const preferences = usePreferences();
  return (
    <main className="flex min-h-screen flex-col bg-primary-light text-primary-darkest dark:bg-workspace-navy dark:text-slate-100">
      <header className="flex items-center justify-end gap-2 p-4">
        <LanguageButton className={prefButton} />
        <ThemeButton className={prefButton} />
      </header>
      <section className="flex flex-1 flex-col items-center justify-center gap-6 px-6 pb-16 text-center">
        <h1 className="text-4xl font-bold tracking-tight">Quillmarsh</h1>
        <button
          type="button"
          className="flex items-center gap-2 rounded-lg bg-accent-teal px-5 py-2.5 text-sm font-semibold text-white shadow hover:bg-workspace-accent"
          onClick={preferences?.openDisplaySettings}
        >
          <SlidersHorizontal size={16} aria-hidden="true" />
          {t('displaySettings.title')}
        </button>
      </section>
    </main>
  );
}
