import { useLayoutEffect } from 'react';
import type { StorefrontRoute } from '../model/routes';
import type { StorefrontMode, StorefrontRouter } from './useStorefrontRouter';

/**
 * In memory mode the caller may drive the storefront to a route: again whenever the route's value or the key
 * changes, so a repeated selection brings the shopper back after they navigated away.
 */
export function usePreviewRoute(mode: StorefrontMode, previewRoute: StorefrontRoute | null, previewRouteKey: unknown, navigate: StorefrontRouter['navigate']): void {
  // Compared by value: callers build the route afresh on every render.
  const wanted = mode === 'memory' && previewRoute ? JSON.stringify(previewRoute) : null;
  useLayoutEffect(() => {
    if (wanted) navigate(JSON.parse(wanted) as StorefrontRoute);
  }, [wanted, previewRouteKey, navigate]);
}
