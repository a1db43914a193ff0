export interface ComboboxOption {
  value: string;
  label: string;
  keywords?: string[];
}

/** The value followed by the keywords, lower-cased. */
export function searchTokens(option: ComboboxOption): string[] {
  return [option.value, ...(option.keywords ?? [])].map((token) => token.toLowerCase());
}
