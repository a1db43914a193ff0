import type { ClassicCategory } from '../api/ClassicCategory';
import { categoryNameKey } from './categoryNameKey';

/** The service's fallback category: marked as the default, or named Miscellaneous. It cannot be deleted. */
export function isFallbackCategory(category: Pick<ClassicCategory, 'name' | 'is_default'>): boolean {
  return category.is_default === true || categoryNameKey(category.name) === 'miscellaneous';
}
