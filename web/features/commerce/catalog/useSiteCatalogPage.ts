import { useCallback, useEffect, useRef, useState } from 'react';
import { useSites } from '../app/SitesContext';
import type { CatalogCategory, SiteCatalogSummary, SiteProductPage } from '../model/catalog';
import { siteErrorMessage } from '../model/SiteServiceError';
import { CATALOG_PAGE_SIZE } from './catalogTexts';

export type StatusFilter = 'all' | 'published' | 'hidden';

export interface CatalogNotice {
  tone: 'info' | 'danger';
  text: string;
}

const SEARCH_DELAY_MS = 250;

/** The catalogue page's list: numbered loads of which only the latest applies, the search applied 250 ms after typing. */
export function useSiteCatalogPage() {
  const { currentSite, siteCatalog, catalogSource } = useSites();
  const siteId = currentSite?.id;
  const [result, setResult] = useState<SiteProductPage | null>(null);
  const [summary, setSummary] = useState<SiteCatalogSummary | null>(null);
  const [categories, setCategories] = useState<CatalogCategory[]>([]);
  const [loading, setLoading] = useState(true);
  const [notice, setNotice] = useState<CatalogNotice | null>(null);
  const [search, setSearch] = useState('');
  const [query, setQuery] = useState('');
  const [categoryId, setCategoryIdState] = useState('');
  const [status, setStatusState] = useState<StatusFilter>('all');
  const [sort, setSort] = useState('name');
  const [page, setPage] = useState(1);
  const [selection, setSelection] = useState<Set<string>>(new Set());
  const latest = useRef(0);

  useEffect(() => {
    const timer = setTimeout(() => {
      setQuery((applied) => {
        if (applied !== search) setPage(1);
        return search;
      });
    }, SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [search]);

  useEffect(() => {
    setSelection(new Set());
    setPage(1);
  }, [siteId]);

  useEffect(() => {
    catalogSource.categories().then(setCategories, () => setCategories([]));
  }, [catalogSource]);

  const reload = useCallback(async () => {
    if (!siteId) return;
    const request = ++latest.current;
    setLoading(true);
    try {
      const [listed, summarised] = await Promise.all([
        siteCatalog.list(siteId, {
          q: query || undefined,
          categoryId: categoryId || undefined,
          published: status === 'all' ? undefined : status === 'published',
          sort,
          page,
          pageSize: CATALOG_PAGE_SIZE,
        }),
        siteCatalog.summary(siteId),
      ]);
      if (request !== latest.current) return;
      setResult(listed);
      setSummary(summarised);
    } catch (failure) {
      if (request === latest.current) setNotice({ tone: 'danger', text: siteErrorMessage(failure) });
    } finally {
      if (request === latest.current) setLoading(false);
    }
  }, [siteId, siteCatalog, query, categoryId, status, sort, page]);

  useEffect(() => {
    void reload();
  }, [reload]);

  return {
    result,
    summary,
    categories,
    loading,
    notice,
    setNotice,
    search,
    setSearch,
    query,
    categoryId,
    setCategoryId: (id: string) => {
      setCategoryIdState(id);
      setPage(1);
    },
    status,
    setStatus: (next: StatusFilter) => {
      setStatusState(next);
      setPage(1);
    },
    sort,
    setSort,
    page,
    setPage,
    selection,
    setSelection,
    clearFilters: () => {
      setSearch('');
      setQuery('');
      setCategoryIdState('');
      setStatusState('all');
      setPage(1);
    },
    reload,
  };
}
