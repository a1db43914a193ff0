import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';
import type { CatalogProvider } from './CatalogRecord';
import { homeDepotProvider } from './homeDepotProvider';
import { icecatProvider } from './icecatProvider';

export const CATALOG_PROVIDERS: Readonly<Record<string, CatalogProvider>> = Object.freeze({
  icecat: icecatProvider,
  'serpapi-homedepot': homeDepotProvider,
});

export const DEFAULT_CATALOG_PROVIDER_ID = 'serpapi-homedepot';

/** The provider the build names, chosen anew on every call; an unknown name falls back with a warning. */
export function getCatalogProvider(): CatalogProvider {
  const id = BUILD_SETTINGS.catalogProvider.trim();
  if (id && Object.hasOwn(CATALOG_PROVIDERS, id)) return CATALOG_PROVIDERS[id];
  if (id) console.warn(`Unknown catalog provider '${id}', using default.`);
  return CATALOG_PROVIDERS[DEFAULT_CATALOG_PROVIDER_ID];
}
