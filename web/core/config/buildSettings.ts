const env = import.meta.env;

/**
 * Settings fixed when the web application is built (Vite `VITE_*` variables).
 * The defaults point at the local stand-in; catalogue credentials stay empty unless supplied, and the bundle the
 * host embeds never takes them (vite.config.ts): inside the host they are the host's settings.
 */
export const BUILD_SETTINGS = Object.freeze({
  apiBaseUrl: env.VITE_API_BASE_URL ?? 'https://api.qmh.localhost:8781',
  cognitoUserPoolId: env.VITE_COGNITO_USER_POOL_ID ?? 'us-east-1_QMHLOCAL1',
  cognitoClientId: env.VITE_COGNITO_CLIENT_ID ?? 'qmhlocalclient0000000000',
  cognitoEndpoint: env.VITE_COGNITO_ENDPOINT ?? 'https://idp.qmh.localhost:8781/',
  updateHost: env.VITE_UPDATE_HOST ?? 'https://updates.qmh.localhost:8790',
  storeAddress: env.VITE_STORE_ADDRESS ?? '',
  icecatShopname: env.VITE_ICECAT_SHOPNAME ?? '',
  icecatApiToken: env.VITE_ICECAT_API_TOKEN ?? '',
  icecatContentToken: env.VITE_ICECAT_CONTENT_TOKEN ?? '',
  icecatBaseUrl: env.VITE_ICECAT_BASE_URL ?? '',
  searchApiKey: env.VITE_SEARCH_API_KEY ?? '',
  searchApiHost: env.VITE_SEARCH_API_HOST ?? '',
  catalogProvider: env.VITE_CATALOG_PROVIDER ?? '',
  storefrontFontsUrl: env.VITE_STOREFRONT_FONTS_URL ?? 'https://api.qmh.localhost:8781/fonts',
  imageCdnHost: env.VITE_IMAGE_CDN_HOST ?? 'https://api.qmh.localhost:8781/cdn',
});

/**
 * Test builds only (`.env.fixtures`): opens the applications the catalogue holds back as "coming soon".
 * Read straight from `import.meta.env` so the shipped build folds it to false and drops what it guards.
 */
export const COMING_SOON_APPS_OPEN = import.meta.env.VITE_OPEN_COMING_SOON_APPS === 'true';
