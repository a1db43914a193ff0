import type { ClassicCategory } from '../api/ClassicCategory';
import { categoryNameKey } from './categoryNameKey';

/** The categories in the order received, without any whose compared name an earlier one already has. */
export function uniqueCategories(categories: ClassicCategory[]): ClassicCategory[] {
  const seen = new Set<string>();
  return categories.filter((category) => {
    const key = categoryNameKey(category.name);
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}
