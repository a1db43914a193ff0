import { useTranslation } from 'react-i18next';
import { ProductLogo } from '../../core/ui/ProductLogo';

interface BrandHeaderProps {
  subtitle?: string;
  darkMode?: boolean;
}

/** The product logo and, from the small breakpoint, a subtitle ("Business workspace" unless told) after a thin divider. */
export function BrandHeader({ subtitle, darkMode = false }: BrandHeaderProps) {
  const { t } = useTranslation();
  const shownSubtitle = subtitle ?? t('auth.brand.badge');
  return (
    <div className="flex shrink-0 items-center gap-3">
      <ProductLogo onDark={darkMode} className="h-8 w-auto" />
      {shownSubtitle && (
        <>
          <span aria-hidden="true" className={`hidden h-6 w-px sm:block ${darkMode ? 'bg-white/20' : 'bg-slate-300'}`} />
          <span className={`hidden text-sm font-medium sm:block ${darkMode ? 'text-slate-300' : 'text-slate-500'}`}>{shownSubtitle}</span>
        </>
      )}
    </div>
  );
}
