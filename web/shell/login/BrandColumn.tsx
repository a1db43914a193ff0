import { Boxes, Contact, ShoppingBag } from 'lucide-react';
import type { CSSProperties } from 'react';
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

type Edge = 'top' | 'right' | 'bottom' | 'left';

/**
 * A soft glow drawn as a radial gradient: the look of a blurred disc without a blur filter, which the
 * desktop engine paints in software and which held back the first frame of the sign-in page.
 * `alphas` are the disc's opacity every 32 px from its centre (a disc blurred by 64 px); `centre` is
 * its distance from two edges of the column.
 */
function glow(color: string, alphas: readonly number[], centre: Partial<Record<Edge, number>>): CSSProperties {
  const radius = alphas.length * 32;
  const stops = alphas.map((alpha, index) => `color-mix(in srgb, ${color} ${alpha}%, transparent) ${index * 32}px`);
  const box: CSSProperties = { width: 2 * radius, height: 2 * radius };
  for (const [edge, distance] of Object.entries(centre)) box[edge as Edge] = distance - radius;
  return { ...box, backgroundImage: `radial-gradient(circle closest-side, ${stops.join(', ')}, transparent)` };
}

// A 320 px disc at 30 % centred 64 px in from the top left, and a 384 px one at 20 % 96 px in from the bottom right.
const TEAL_GLOW = glow('var(--color-accent-teal)', [28.7, 28.1, 26.4, 23, 18.2, 12.5, 7.4, 3.6, 1.4, 0.5, 0.1], { top: 64, left: 64 });
const BLUE_GLOW = glow('var(--color-accent-blue)', [19.8, 19.6, 19.1, 17.9, 15.7, 12.5, 8.7, 5.1, 2.5, 1, 0.3], { bottom: 96, right: 96 });

export function BrandColumn() {
  const { t } = useTranslation();
  return (
    <aside className="relative hidden overflow-hidden bg-workspace-navy px-12 py-12 text-slate-100 lg:flex lg:flex-col">
      <div aria-hidden="true" className="absolute inset-0" style={GRID_PATTERN} />
      <div aria-hidden="true" className="absolute" style={TEAL_GLOW} />
      <div aria-hidden="true" className="absolute" style={BLUE_GLOW} />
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
