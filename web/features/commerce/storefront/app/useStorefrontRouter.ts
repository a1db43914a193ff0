import { useCallback, useEffect, useMemo, useState } from 'react';
import { parseRoutePath, routePath, type StorefrontRoute, stripBasePath } from '../model/routes';

export type StorefrontMode = 'url' | 'memory';

export interface StorefrontRouter {
  route: StorefrontRoute;
  navigate(route: StorefrontRoute, options?: { replace?: boolean }): void;
  href(route: StorefrontRoute): string;
}

const routeOfLocation = (basePath: string) => parseRoutePath(stripBasePath(window.location.pathname, basePath), window.location.search);

/** url mode keeps the route in the browser address under `basePath`; memory mode never touches it. */
export function useStorefrontRouter(mode: StorefrontMode, basePath = ''): StorefrontRouter {
  const [route, setRoute] = useState<StorefrontRoute>(() => (mode === 'url' ? routeOfLocation(basePath) : { name: 'home' }));

  useEffect(() => {
    if (mode !== 'url') return undefined;
    const reread = () => setRoute(routeOfLocation(basePath));
    window.addEventListener('popstate', reread);
    return () => window.removeEventListener('popstate', reread);
  }, [mode, basePath]);

  const href = useCallback((to: StorefrontRoute) => basePath + routePath(to), [basePath]);

  const navigate = useCallback(
    (to: StorefrontRoute, options: { replace?: boolean } = {}) => {
      if (mode === 'url') {
        if (options.replace) window.history.replaceState(null, '', href(to));
        else window.history.pushState(null, '', href(to));
      }
      setRoute(to);
    },
    [mode, href],
  );

  return useMemo(() => ({ route, navigate, href }), [route, navigate, href]);
}
