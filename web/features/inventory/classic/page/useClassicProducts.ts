import { useCallback, useEffect, useRef, useState } from 'react';
import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { ClassicProduct } from '../api/ClassicProduct';
import { classicProductQuery } from '../api/classicProductQuery';
import { normalizeClassicProducts } from '../api/normalizeClassicProduct';
import { cursorOf, FIRST_PAGE, nextPage, previousPage, type ClassicListState } from './classicListModel';
import { errorText } from '../../../../core/classic/errorText';
import { latestOnly } from './latestOnly';

interface CursorPage {
  products?: ClassicProduct[] | null;
  last_evaluated_key?: string | null;
}

/** One cursor page of the older list at a time; a change of search or category starts from the first page. */
export function useClassicProducts(search: string, category: string) {
  const [products, setProducts] = useState<ClassicProduct[]>([]);
  const [loading, setLoading] = useState(true);
  const [pageError, setPageError] = useState<string | null>(null);
  const [list, setList] = useState<ClassicListState>(FIRST_PAGE);
  const requests = useRef(latestOnly());
  const filters = useRef({ search, category });

  if (filters.current.search !== search || filters.current.category !== category) {
    filters.current = { search, category };
    setList(FIRST_PAGE);
  }
  const cursor = cursorOf(list);

  const fetchProducts = useCallback(async () => {
    const ticket = requests.current.next();
    setLoading(true);
    setPageError(null);
    try {
      const page = await classicGet<CursorPage>(API_ENDPOINTS.products.list, classicProductQuery({ category, cursor, search }));
      if (!requests.current.isLatest(ticket)) return;
      setProducts(normalizeClassicProducts(page.products));
      setList((state) => ({ ...state, nextCursor: page.last_evaluated_key || null }));
    } catch (failure) {
      if (!requests.current.isLatest(ticket)) return;
      setPageError(errorText(failure, 'Failed to fetch products'));
      setList((state) => ({ ...state, nextCursor: null }));
    }
    setLoading(false);
  }, [category, cursor, search]);

  useEffect(() => {
    void fetchProducts();
  }, [fetchProducts, list.pageIndex, list.cursorStack]);

  return {
    products,
    loading,
    pageError,
    setPageError,
    pageIndex: list.pageIndex,
    hasNext: list.nextCursor !== null,
    next: () => setList(nextPage),
    previous: () => setList(previousPage),
    fetchProducts,
  };
}
