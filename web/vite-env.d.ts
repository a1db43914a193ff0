/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_API_BASE_URL?: string;
  readonly VITE_COGNITO_USER_POOL_ID?: string;
  readonly VITE_COGNITO_CLIENT_ID?: string;
  readonly VITE_COGNITO_ENDPOINT?: string;
  readonly VITE_UPDATE_HOST?: string;
  readonly VITE_STORE_ADDRESS?: string;
  readonly VITE_ICECAT_SHOPNAME?: string;
  readonly VITE_ICECAT_API_TOKEN?: string;
  readonly VITE_ICECAT_CONTENT_TOKEN?: string;
  readonly VITE_ICECAT_BASE_URL?: string;
  readonly VITE_SEARCH_API_KEY?: string;
  readonly VITE_SEARCH_API_HOST?: string;
  readonly VITE_CATALOG_PROVIDER?: string;
  readonly VITE_STOREFRONT_FONTS_URL?: string;
  readonly VITE_IMAGE_CDN_HOST?: string;
  readonly VITE_OPEN_COMING_SOON_APPS?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
