import { useMemo } from 'react';
import { BUILD_SETTINGS } from '../../core/config/buildSettings';
import { DEMO_SITES } from '../../features/commerce/demo/demoSites';
import { toStorefrontSite, type StorefrontSite } from '../../features/commerce/storefront/model/StorefrontSite';
import { createStorefrontApi } from '../../features/commerce/storefront/api/createStorefrontApi';
import { createDemoStorefront } from '../../features/commerce/storefront/demo/createDemoStorefront';
import { StorefrontApp } from '../../features/commerce/storefront/app/StorefrontApp';

/** Addresses under this path open the storefront in url mode. */
export const STOREFRONT_BASE_PATH = '/shop';

/**
 * The storefront on a demo site's design (`site=draft` for the second one, `design=` a JSON of fields to replace),
 * on demo data or, with `workspace=` and `slug=`, on the stand-in's live site. Under /shop it runs in url mode;
 * elsewhere in memory mode, and with `frame=<width>` embedded in a frame of that width.
 */
export function StorefrontHarness() {
  const query = new URLSearchParams(window.location.search);
  const urlMode = window.location.pathname.startsWith(STOREFRONT_BASE_PATH);
  const frameWidth = Number(query.get('frame')) || null;
  const [site, service] = useMemo(() => {
    const workspaceSlug = query.get('workspace');
    const siteSlug = query.get('slug');
    const demo = DEMO_SITES[query.get('site') === 'draft' ? 1 : 0]!;
    const shown: StorefrontSite = { ...toStorefrontSite(demo), ...(siteSlug ? { slug: siteSlug } : {}), ...JSON.parse(query.get('design') ?? '{}') };
    const data = workspaceSlug && siteSlug ? createStorefrontApi({ baseUrl: BUILD_SETTINGS.apiBaseUrl, workspaceSlug, siteSlug }) : createDemoStorefront(shown);
    return [shown, data] as const;
    // Read once: the address the harness opened on.
  }, []);

  if (urlMode) return <StorefrontApp site={site} service={service} mode="url" basePath={STOREFRONT_BASE_PATH} />;
  if (!frameWidth) return <StorefrontApp site={site} service={service} mode="memory" basePath={STOREFRONT_BASE_PATH} />;
  return (
    <div style={{ width: frameWidth, height: '100vh', margin: '0 auto', border: '1px solid #8a949e' }} data-testid="storefront-frame">
      <StorefrontApp site={site} service={service} mode="memory" basePath={STOREFRONT_BASE_PATH} embedded />
    </div>
  );
}
