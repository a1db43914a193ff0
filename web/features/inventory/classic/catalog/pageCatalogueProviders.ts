import { ICECAT_SETTING_NAMES, icecatSettings, missingSettings, SEARCH_API_SETTING_NAMES, searchApiSettings } from './catalogSettings';

export type CatalogueProviderKey = 'icecat' | 'search';

/** How a browser page reaches a provider with the build's settings: the address, the credential put last, the headers. */
export interface PageCatalogueProvider {
  missing: string[];
  address: string;
  credential: [string, string];
  headers: Record<string, string>;
}

const base = (address: string) => address.trim().replace(/\/+$/, '');

export const PAGE_CATALOGUE_PROVIDERS: Readonly<Record<CatalogueProviderKey, () => PageCatalogueProvider>> = Object.freeze({
  icecat: (): PageCatalogueProvider => {
    const settings = icecatSettings();
    return {
      missing: missingSettings(settings, ICECAT_SETTING_NAMES),
      address: `${base(settings.baseUrl)}/?`,
      credential: ['shopname', settings.shopname],
      headers: { 'api-token': settings.apiToken, 'content-token': settings.contentToken },
    };
  },
  search: (): PageCatalogueProvider => {
    const { apiKey, host } = searchApiSettings();
    return {
      missing: missingSettings({ apiKey, host }, SEARCH_API_SETTING_NAMES),
      address: `${base(host)}/search.json?`,
      credential: ['api_key', apiKey],
      headers: {},
    };
  },
});
