import { Construction } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { Link } from 'react-router-dom';

/** Holds the place of a page that is not part of this build yet. */
export function NotAvailableYet() {
  const { t } = useTranslation();
  return (
    <section className="flex flex-col items-center justify-center gap-3 px-6 py-24 text-center text-workspace-navy dark:text-slate-100">
      <span className="flex h-14 w-14 items-center justify-center rounded-full bg-amber-100 text-amber-700 dark:bg-amber-400/15 dark:text-amber-300">
        <Construction size={28} aria-hidden="true" />
      </span>
      <h1 className="text-2xl font-semibold">{t('notAvailable.title')}</h1>
      <p className="max-w-md text-sm text-slate-500 dark:text-slate-400">{t('notAvailable.body')}</p>
      <Link to="/dashboard" className="mt-2 text-sm font-semibold text-accent-teal hover:underline">
        {t('notAvailable.back')}
      </Link>
    </section>
  );
}
