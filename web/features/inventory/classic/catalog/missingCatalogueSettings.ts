import { isDesktopHost } from '../../../../core/host/hostBridge';
import { type CatalogueProviderKey, PAGE_CATALOGUE_PROVIDERS } from './pageCatalogueProviders';

/**
 * The provider's settings that a browser build lacks. Inside the desktop host the page holds none: the host
 * keeps them and names those it lacks in its answer to a lookup.
 */
export function missingCatalogueSettings(provider: CatalogueProviderKey): string[] {
  return isDesktopHost() ? [] : PAGE_CATALOGUE_PROVIDERS[provider]().missing;
}
