import type { Site } from '../../model/Site';
import type { StorefrontApiConfig } from '../../storefront/api/liveOrDemo';
import { toStorefrontSite, type StorefrontSite } from '../../storefront/model/StorefrontSite';

/** The storefront projection of a site a preview shows, with the workspace slug of the storefront settings. */
export type PreviewedSite = StorefrontSite & { workspaceSlug: string | null };

export function previewedSite(site: Site, storefrontApi: StorefrontApiConfig | null): PreviewedSite {
  return { ...toStorefrontSite(site), workspaceSlug: storefrontApi?.workspaceSlug ?? null };
}

/** What keys the embedded storefront: a new site or a switch between live and demo data starts it afresh. */
export const storefrontMountKey = (siteId: string, live: boolean): string => `${siteId}:${live ? 'api' : 'demo'}`;
