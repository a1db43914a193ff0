import type { ClassicCategory } from '../api/ClassicCategory';
import { categoryNameKey } from '../page/categoryNameKey';

export const NEW_CATEGORY_VALUE = '__new__';

/** The select's value: a listed category as the service spells it, else the text as held. */
export function shownCategory(text: string, categories: ClassicCategory[]): string {
  const trimmed = text.trim();
  if (!trimmed) return '';
  return categories.find((category) => categoryNameKey(category.name) === categoryNameKey(trimmed))?.name ?? text;
}

/** The category names offered between the empty choice and "+ New category…"; an unlisted shown value first. */
export function categoryOptions(shown: string, categories: ClassicCategory[]): string[] {
  const names = categories.map((category) => category.name);
  return shown && !names.includes(shown) ? [shown, ...names] : names;
}
