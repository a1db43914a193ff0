interface BrandHeaderProps {
  subtitle?: string;
  darkMode?: boolean;
}

/** The product logo and, from the small breakpoint, a subtitle after a thin divider. */
export function BrandHeader({ subtitle = 'Business workspace', darkMode = false }: BrandHeaderProps) {
  return (
    <div className="flex shrink-0 items-center gap-3">
      <img src="/logo.svg" alt="Quillmarsh" className={`h-8 w-auto ${darkMode ? 'brightness-0 invert' : ''}`} />
      {subtitle && (
        <>
          <span aria-hidden="true" className={`hidden h-6 w-px sm:block ${darkMode ? 'bg-white/20' : 'bg-slate-300'}`} />
          <span className={`hidden text-sm font-medium sm:block ${darkMode ? 'text-slate-300' : 'text-slate-500'}`}>{subtitle}</span>
        </>
      )}
    </div>
  );
}
