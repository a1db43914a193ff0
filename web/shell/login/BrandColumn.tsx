import { Boxes, Contact, ShoppingBag } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { ProductLogo } from '../../core/ui/ProductLogo';

const HIGHLIGHTS = [
  { key: 'inventory', icon: Boxes },
  { key: 'crm', icon: Contact },
  { key: 'ecommerce', icon: ShoppingBag },
] as const;

const GRID_PATTERN = {
  backgroundImage:
    'linear-gradient(to right, rgba(255,255,255,0.05) 1px, transparent 1px), linear-gradient(to bottom, rgba(255,255,255,0.05) 1px, transparent 1px)',
  backgroundSize: '44px 44px',
};

export function BrandColumn() {
  const { t } = useTranslation();
  return (
    <aside className="relative hidden overflow-hidden bg-workspace-navy px-12 py-12 text-slate-100 lg:flex lg:flex-col">
      <div aria-hidden="true" className="absolute inset-0" style={GRID_PATTERN} />
      <div aria-hidden="true" className="absolute -top-24 -left-24 h-80 w-80 rounded-full bg-accent-teal/30 blur-3xl" />
      <div aria-hidden="true" className="absolute right-[-6rem] bottom-[-6rem] h-96 w-96 rounded-full bg-accent-blue/20 blur-3xl" />
      <div className="relative flex flex-1 flex-col">
        <ProductLogo onDark className="h-9 w-auto self-start" />
        <div className="my-auto max-w-lg py-12">
          <span className="inline-flex rounded-full border border-white/15 bg-white/5 px-3 py-1 text-xs font-semibold tracking-wide text-accent-cyan uppercase">
            {t('auth.brand.badge')}
          </span>
          <h2 className="mt-6 text-4xl leading-tight font-bold tracking-tight">{t('auth.brand.headline')}</h2>
          <p className="mt-4 text-base text-slate-300">{t('auth.brand.lead')}</p>
          <ul className="mt-10 flex flex-col gap-4">
            {HIGHLIGHTS.map(({ key, icon: Icon }) => (
              <li key={key} className="flex items-start gap-4 rounded-xl border border-white/10 bg-white/5 p-4">
                <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-lg bg-accent-teal/20 text-accent-cyan">
                  <Icon size={20} aria-hidden="true" />
                </span>
                <span>
                  <span className="block font-semibold">{t(`auth.brand.highlights.${key}.title`)}</span>
                  <span className="block text-sm text-slate-300">{t(`auth.brand.highlights.${key}.text`)}</span>
                </span>
              </li>
            ))}
          </ul>
        </div>
        <p className="text-xs text-slate-400">{t('auth.brand.copyright', { year: new Date().getFullYear() })}</p>
      </div>
    </aside>
  );
}
