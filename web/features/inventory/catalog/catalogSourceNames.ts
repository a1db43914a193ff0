/** The catalogues the service names by code, as the drawer shows them; others are shown as sent. */
export const CATALOG_SOURCE_NAMES: Readonly<Record<string, string>> = Object.freeze({
  ICECAT: 'Icecat',
  MANUAL: 'the shared product catalog',
});
