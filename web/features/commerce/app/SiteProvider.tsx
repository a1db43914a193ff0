import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { COMMERCE_KEYS } from '../api/commerceKeys';
import type { CommerceServices } from '../api/CommerceServices';
import type { Site } from '../model/Site';
import { normalizeSiteError, type SiteServiceError } from '../model/SiteServiceError';
import { SITE_TEMPLATES } from '../model/siteTemplates';
import { currentSiteOf } from './pickDefaultSite';
import { SitesContext, type SitesContextValue } from './SitesContext';
import { readStoredText, writeStoredText } from './storedText';

interface SiteProviderProps {
  services: CommerceServices;
  children: ReactNode;
}

/** The sites every page of the e-commerce app reads, through one site service. */
export function SiteProvider({ services, children }: SiteProviderProps) {
  const { siteService: service, catalogSource, siteCatalogService, siteCollectionService } = services;
  const [sites, setSites] = useState<Site[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<SiteServiceError | null>(null);
  const [selectedId, setSelectedId] = useState<string | null>(() => readStoredText(COMMERCE_KEYS.currentSite));
  const mounted = useRef(true);


  const refresh = useCallback(async () => {
    setLoading(true);
    try {
      const listed = await service.list();
      if (!mounted.current) return;
      setSites(listed);
      setError(null);
    } catch (failure) {
      if (mounted.current) setError(normalizeSiteError(failure));
    } finally {
      if (mounted.current) setLoading(false);
    }
  }, [service]);

  useEffect(() => {
    mounted.current = true;
    void refresh();
    return () => {
      mounted.current = false;
    };
  }, [refresh]);

  const currentSite = currentSiteOf(sites, selectedId);
  useEffect(() => {
    if (currentSite && currentSite.id !== selectedId) {
      setSelectedId(currentSite.id);
      writeStoredText(COMMERCE_KEYS.currentSite, currentSite.id);
    }
  }, [currentSite, selectedId]);

  const selectSite = useCallback((id: string) => {
    setSelectedId(id || null);
    writeStoredText(COMMERCE_KEYS.currentSite, id || null);
  }, []);

  const value = useMemo((): SitesContextValue => {
    /** The service's answer, a failure normalised; either way the list reloads without being awaited. */
    const thenRefresh = async <T,>(operation: () => Promise<T>): Promise<T> => {
      try {
        return await operation();
      } catch (failure) {
        throw normalizeSiteError(failure);
      } finally {
        void refresh();
      }
    };
    return {
      mode: service.mode,
      catalogSource,
      siteCatalog: siteCatalogService,
      siteCollections: siteCollectionService,
      sites,
      templates: SITE_TEMPLATES,
      loading,
      error,
      currentSite,
      selectSite,
      refresh,
      createSite: (input) => thenRefresh(() => service.create(input)),
      updateSite: (id, patch) => thenRefresh(() => service.update(id, patch)),
      cloneSite: (id, input) => thenRefresh(() => service.clone(id, input)),
      transitionSite: (id, status) => thenRefresh(() => service.transition(id, status)),
      removeSite: (id) => thenRefresh(() => service.remove(id)),
      siteActivity: async (siteId) => {
        try {
          return await service.activity(siteId);
        } catch (failure) {
          throw normalizeSiteError(failure);
        }
      },
    };
  }, [service, catalogSource, siteCatalogService, siteCollectionService, sites, loading, error, currentSite, selectSite, refresh]);

  return <SitesContext.Provider value={value}>{children}</SitesContext.Provider>;
}
