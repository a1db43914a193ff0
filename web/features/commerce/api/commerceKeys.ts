/** The e-commerce app's keys of the web view's storage, each a `storageSlot` of its own. */
export const COMMERCE_KEYS = {
  sites: 'qmh_commerce_sites',
  siteActivity: 'qmh_commerce_site_activity',
  siteProducts: 'qmh_commerce_site_products',
  siteCollections: 'qmh_commerce_site_collections',
  currentSite: 'qmh_commerce_current_site',
  currentStore: 'qmh_commerce_current_store',
  theme: 'qmh_commerce_theme',
  products: 'qmh_commerce_products',
  promotions: 'qmh_commerce_promotions',
  orders: 'qmh_commerce_orders',
} as const;
