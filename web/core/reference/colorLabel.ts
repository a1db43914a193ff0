import type { Language } from '../i18n/language';
import { COLOR_VOCABULARY } from './colorVocabulary';

/** The label of a colour key; a key outside the vocabulary is shown as it is. */
export function colorLabel(key: string, language: Language): string {
  if (!key) return '';
  const row = COLOR_VOCABULARY.find((color) => color.key === key);
  return row ? row[language] : key;
}
