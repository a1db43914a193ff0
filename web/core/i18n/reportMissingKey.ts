/** The default instance's missing-key handler: one console line per missing key (or plural form). */
export function reportMissingKey(languages: readonly string[], namespace: string, key: string): void {
  console.error(`[i18n] Missing translation for key "${key}" in namespace "${namespace}" for language(s): ${languages.join(', ')}`);
}
