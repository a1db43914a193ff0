import { useEffect } from 'react';

/** A storefront served as a web site names the document after the shop and shows the theme's favicon. */
export function useDocumentIdentity(active: boolean, title: string, faviconUrl: string | null): void {
  useEffect(() => {
    if (active) document.title = title;
  }, [active, title]);

  useEffect(() => {
    if (!active || !faviconUrl) return;
    let icon = document.head.querySelector<HTMLLinkElement>('link[rel~="icon"]');
    if (!icon) {
      icon = Object.assign(document.createElement('link'), { rel: 'icon' });
      document.head.appendChild(icon);
    }
    icon.href = faviconUrl;
  }, [active, faviconUrl]);
}
