import { createContext, useContext } from 'react';
import type { StockDisplayRules } from '../../model/stockDisplay';
import type { StorefrontCategory, StorefrontService } from '../api/StorefrontService';
import type { StorefrontNavigation } from '../model/navigation';
import type { StorefrontContentPage } from '../model/pages';
import type { StorefrontSite } from '../model/StorefrontSite';
import type { StorefrontTheme } from '../model/theme';
import type { StorefrontCartState } from './useStorefrontCart';
import type { StorefrontRouter } from './useStorefrontRouter';

/** What every storefront view reads: the site as derived once by the app, its data, the router and the cart. */
export interface StorefrontContext extends StorefrontCartState {
  site: StorefrontSite;
  service: StorefrontService;
  embedded: boolean;
  theme: StorefrontTheme;
  router: StorefrontRouter;
  /** Empty until loaded, and after a failed load. */
  categories: readonly StorefrontCategory[];
  categoriesLoading: boolean;
  /** Never empty: the fallback home page stands in for a site without pages. */
  pages: readonly StorefrontContentPage[];
  navigation: StorefrontNavigation;
  stockRules: StockDisplayRules;
  formatPrice(amount: number): string;
}

const storefrontContext = createContext<StorefrontContext | null>(null);

export const StorefrontContextProvider = storefrontContext.Provider;

export function useStorefront(): StorefrontContext {
  const value = useContext(storefrontContext);
  if (!value) throw new Error('useStorefront must be used inside StorefrontApp');
  return value;
}
