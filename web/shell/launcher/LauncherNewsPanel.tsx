import { Megaphone } from 'lucide-react';
import { useTranslation } from 'react-i18next';

export function LauncherNewsPanel({ onOpenInventory }: { onOpenInventory: () => void }) {
  const { t } = useTranslation();
  return (
    <section aria-labelledby="suite-news-title" className="rounded-2xl bg-gradient-to-br from-[#12283b] via-[#173a55] to-[#0e1c2b] p-5 text-white shadow-sm ring-1 ring-white/10">
      <span className="inline-flex items-center gap-1.5 rounded-full bg-white/15 px-2.5 py-1 text-xs font-semibold">
        <Megaphone size={13} aria-hidden="true" />
        {t('launcher.news.badge')}
      </span>
      <h2 id="suite-news-title" className="mt-3 text-lg font-bold">
        {t('launcher.news.title')}
      </h2>
      <p className="mt-1 text-sm text-white/75">{t('launcher.news.body')}</p>
      <button
        type="button"
        onClick={onOpenInventory}
        className="mt-4 rounded-lg bg-white px-4 py-2 text-sm font-semibold text-workspace-navy hover:bg-slate-100 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-white"
      >
        {t('launcher.news.action')}
      </button>
    </section>
  );
}
