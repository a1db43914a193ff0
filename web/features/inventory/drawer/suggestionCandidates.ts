export const MAX_SUGGESTIONS = 6;

/** The suggestions that contain the typed text, less the one it already is, in the order given. */
export function suggestionCandidates(text: string, suggestions: readonly string[]): string[] {
  const needle = text.trim().toLowerCase();
  return suggestions
    .filter((suggestion) => {
      const lower = suggestion.toLowerCase();
      return lower.includes(needle) && lower !== needle;
    })
    .slice(0, MAX_SUGGESTIONS);
}
