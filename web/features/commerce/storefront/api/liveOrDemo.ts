import { useMemo } from 'react';
import type { CommerceServiceMode } from '../../api/SiteService';
import type { Site } from '../../model/Site';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import type { StorefrontSite } from '../model/StorefrontSite';
import { createStorefrontApi } from './createStorefrontApi';
import { memoryCartTokenStore, type StorefrontService } from './StorefrontService';

/** Where the storefront reads a live site: the business service and the workspace's slug. */
export interface StorefrontApiConfig {
  baseUrl: string;
  workspaceSlug: string | null;
}

/** Only a live site, on the business service, with a known workspace slug, is read from the public interface. */
export function canUseLiveCatalog(site: Pick<Site, 'status'>, siteServicesMode: CommerceServiceMode, storefrontApi: StorefrontApiConfig | null): boolean {
  return Boolean(storefrontApi?.workspaceSlug) && siteServicesMode === 'api' && site.status === 'live';
}

/** The storefront's service; a new one, with a new cart, whenever the site, the live flag or the settings change. */
export function useStorefrontService(site: StorefrontSite | null, live: boolean, storefrontApi: StorefrontApiConfig | null): StorefrontService | null {
  const baseUrl = storefrontApi?.baseUrl ?? null;
  const workspaceSlug = storefrontApi?.workspaceSlug ?? null;
  return useMemo(() => {
    if (!site) return null;
    if (live && baseUrl && workspaceSlug) {
      return createStorefrontApi({ baseUrl, workspaceSlug, siteSlug: site.slug, cartTokens: memoryCartTokenStore() });
    }
    return createDemoStorefront(site);
  }, [site, live, baseUrl, workspaceSlug]);
}
