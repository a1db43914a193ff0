import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';

// The names a configuration error lists are the build settings to supply.

export const ICECAT_SETTING_NAMES = {
  shopname: 'VITE_ICECAT_SHOPNAME',
  apiToken: 'VITE_ICECAT_API_TOKEN',
  contentToken: 'VITE_ICECAT_CONTENT_TOKEN',
  baseUrl: 'VITE_ICECAT_BASE_URL',
} as const;

export const SEARCH_API_SETTING_NAMES = { apiKey: 'VITE_SEARCH_API_KEY', host: 'VITE_SEARCH_API_HOST' } as const;

export const icecatSettings = () => ({
  shopname: BUILD_SETTINGS.icecatShopname,
  apiToken: BUILD_SETTINGS.icecatApiToken,
  contentToken: BUILD_SETTINGS.icecatContentToken,
  baseUrl: BUILD_SETTINGS.icecatBaseUrl,
});

export const searchApiSettings = () => ({
  apiKey: BUILD_SETTINGS.searchApiKey,
  host: BUILD_SETTINGS.searchApiHost,
  country: 'us',
  storeId: '',
});

/** The names of the settings among `names` whose value is blank, in the order given. */
export const missingSettings = <K extends string>(values: Record<K, string>, names: Record<K, string>): string[] =>
  (Object.keys(names) as K[]).filter((key) => !values[key].trim()).map((key) => names[key]);
