import { COLOR_VOCABULARY, type ColorOption } from './colorVocabulary';

export function searchColors(query: string): ColorOption[] {
  const wanted = query.trim().toLowerCase();
  if (!wanted) return [...COLOR_VOCABULARY];
  return COLOR_VOCABULARY.filter((row) => [row.key, row.en, row.es].some((name) => name.toLowerCase().includes(wanted)));
}
