import { COLOR_VOCABULARY } from './colorVocabulary';

/** The key whose key, English or Spanish label is the text (any case). */
export function colorKeyFromText(text: string): string | undefined {
  const wanted = text.trim().toLowerCase();
  if (!wanted) return undefined;
  return COLOR_VOCABULARY.find((row) => [row.key, row.en, row.es].some((name) => name.toLowerCase() === wanted))?.key;
}
