import type { CollectionSlot } from '../../../core/service/CollectionSlot';

/**
 * A JSON value of the e-commerce app under its own `qmh_commerce_` key. An unreadable value reads as absent;
 * a failed write is ignored, as the app's demo data may not outlive a full storage.
 */
export function commerceSlot(key: string): CollectionSlot {
  return {
    read: () => {
      try {
        const text = window.localStorage.getItem(key);
        return text === null ? undefined : (JSON.parse(text) as unknown);
      } catch {
        return undefined;
      }
    },
    write: (value) => {
      try {
        window.localStorage.setItem(key, JSON.stringify(value));
      } catch {
        // Storage full or refused: the change lives in memory until the app closes.
      }
    },
  };
}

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
