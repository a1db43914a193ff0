import { useCallback, useEffect, useRef, useState } from 'react';
import type { ClassicCategory } from '../api/ClassicCategory';
import { ProductCategoriesApi } from '../api/ProductCategoriesApi';
import { errorText } from '../../../../core/classic/errorText';
import { categoryNameKey } from './categoryNameKey';
import { latestOnly } from './latestOnly';

/** The workspace's categories; only the latest load is applied and ends the loading state. */
export function useClassicCategories() {
  const [categories, setCategories] = useState<ClassicCategory[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const requests = useRef(latestOnly());

  const loadCategories = useCallback(async () => {
    const ticket = requests.current.next();
    setLoading(true);
    setError(null);
    try {
      const { categories: listed } = await ProductCategoriesApi.list();
      if (requests.current.isLatest(ticket)) setCategories(listed);
    } catch (failure) {
      if (requests.current.isLatest(ticket)) setError(errorText(failure, 'Failed to load categories'));
    }
    if (requests.current.isLatest(ticket)) setLoading(false);
  }, []);

  useEffect(() => {
    void loadCategories();
  }, [loadCategories]);

  const replaceCategory = (updated: ClassicCategory) =>
    setCategories((current) => current.map((category) => (category.category_id === updated.category_id ? updated : category)));

  /** A category made elsewhere joins the list unless one of that name is already there. */
  const addCategory = (added: ClassicCategory) =>
    setCategories((current) =>
      current.some((category) => categoryNameKey(category.name) === categoryNameKey(added.name)) ? current : [...current, added],
    );

  return { categories, loading, error, loadCategories, replaceCategory, addCategory };
}
