import { createContext, useContext } from 'react';
import type { CatalogSource } from '../api/CatalogSource';
import type { SiteCatalogService } from '../api/SiteCatalogService';
import type { SiteCollectionService } from '../api/SiteCollectionService';
import type { CommerceServiceMode } from '../api/SiteService';
import type { CloneSiteInput, NewSiteInput, Site, SiteActivityEntry, SitePatch, SiteStatus } from '../model/Site';
import type { SiteServiceError } from '../model/SiteServiceError';
import type { SiteTemplate } from '../model/siteTemplates';

export interface SitesContextValue {
  mode: CommerceServiceMode;
  catalogSource: CatalogSource;
  siteCatalog: SiteCatalogService;
  siteCollections: SiteCollectionService;
  sites: Site[];
  templates: readonly SiteTemplate[];
  loading: boolean;
  error: SiteServiceError | null;
  currentSite: Site | undefined;
  selectSite: (id: string) => void;
  refresh: () => Promise<void>;
  createSite: (input: NewSiteInput) => Promise<Site>;
  updateSite: (id: string, patch: SitePatch) => Promise<Site>;
  cloneSite: (id: string, input: CloneSiteInput) => Promise<Site>;
  transitionSite: (id: string, status: SiteStatus) => Promise<Site>;
  removeSite: (id: string) => Promise<void>;
  siteActivity: (siteId: string) => Promise<SiteActivityEntry[]>;
}

export const SitesContext = createContext<SitesContextValue | null>(null);

export function useSites(): SitesContextValue {
  const value = useContext(SitesContext);
  if (!value) throw new Error('useSites must be used inside SiteProvider');
  return value;
}
