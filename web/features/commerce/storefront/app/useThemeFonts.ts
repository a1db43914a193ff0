import { useEffect } from 'react';
import { storefrontFontsUrl, type StorefrontTheme } from '../model/theme';

export const THEME_FONTS_LINK_ID = 'sf-theme-fonts';

/** At most one web-font stylesheet in the document head, following the theme's fonts. */
export function useThemeFonts(theme: Pick<StorefrontTheme, 'fonts'>): void {
  const url = storefrontFontsUrl(theme.fonts);
  useEffect(() => {
    const existing = document.getElementById(THEME_FONTS_LINK_ID) as HTMLLinkElement | null;
    if (!url) {
      existing?.remove();
      return;
    }
    const link = existing ?? Object.assign(document.createElement('link'), { id: THEME_FONTS_LINK_ID, rel: 'stylesheet' });
    if (!existing) document.head.appendChild(link);
    if (link.getAttribute('href') !== url) link.setAttribute('href', url);
  }, [url]);
}
