import { searchTokens, type ComboboxOption } from './comboboxOption';

/**
 * Options matching the typed text, those that start with it (or name it exactly) first.
 * Without keywords an option matches by value only when the value is typed in full.
 */
export function filterComboboxOptions(options: ComboboxOption[], text: string, selectedLabel: string): ComboboxOption[] {
  const query = text.trim().toLowerCase();
  if (query === '' || query === selectedLabel.toLowerCase()) return options;
  const first: ComboboxOption[] = [];
  const rest: ComboboxOption[] = [];
  for (const option of options) {
    const label = option.label.toLowerCase();
    const tokens = searchTokens(option);
    const matches = label.includes(query) || (option.keywords ? tokens.some((token) => token.includes(query)) : tokens[0] === query);
    if (!matches) continue;
    (label.startsWith(query) || tokens.some((token) => token === query) ? first : rest).push(option);
  }
  return [...first, ...rest];
}
