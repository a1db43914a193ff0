import type { CloneSiteInput, NewSiteInput, Site, SiteActivityEntry, SitePatch, SiteStatus } from '../model/Site';

export type CommerceServiceMode = 'api' | 'demo';

/** The workspace's storefront sites. Every operation fails only with a `SiteServiceError`. */
export interface SiteService {
  mode: CommerceServiceMode;
  list(): Promise<Site[]>;
  create(input: NewSiteInput): Promise<Site>;
  update(id: string, patch: SitePatch): Promise<Site>;
  clone(id: string, input: CloneSiteInput): Promise<Site>;
  transition(id: string, status: SiteStatus): Promise<Site>;
  remove(id: string): Promise<void>;
  /** Newest first. */
  activity(siteId: string): Promise<SiteActivityEntry[]>;
}
