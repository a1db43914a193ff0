export function launcherLocale(language: string): 'es-US' | 'en-US' {
  return language.startsWith('es') ? 'es-US' : 'en-US';
}
