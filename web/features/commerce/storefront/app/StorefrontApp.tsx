import { useMemo, useRef } from 'react';
import { storeCurrencyFormat } from '../../kit/commerceFormat';
import { normalizeStockDisplay } from '../../model/stockDisplay';
import type { StorefrontService } from '../api/StorefrontService';
import { StorefrontFooter } from '../chrome/StorefrontFooter';
import { StorefrontHeader } from '../chrome/StorefrontHeader';
import { parseStorefrontNavigation } from '../model/navigation';
import { storefrontPagesOf } from '../model/pages';
import type { StorefrontRoute } from '../model/routes';
import { pageLanguageOf, type StorefrontSite } from '../model/StorefrontSite';
import { resolveStorefrontTheme, storefrontThemeVariables } from '../model/theme';
import { StorefrontRoutePage } from '../pages/routePage';
import { type StorefrontContext, StorefrontContextProvider } from './StorefrontContext';
import { useAsyncData } from './useAsyncData';
import { useDocumentIdentity } from './useDocumentIdentity';
import { usePreviewRoute } from './usePreviewRoute';
import { useScrollToTopOnRoute } from './useScrollToTopOnRoute';
import { useStorefrontCart } from './useStorefrontCart';
import { type StorefrontMode, useStorefrontRouter } from './useStorefrontRouter';
import { useThemeFonts } from './useThemeFonts';
import '../../../../styles/commerce/storefront.css';

export interface StorefrontAppProps {
  site: StorefrontSite;
  service: StorefrontService;
  mode?: StorefrontMode;
  /** Path prefix of the storefront in url mode; links carry it in both modes. */
  basePath?: string;
  /** Inside a scrolling frame of another page: the storefront scrolls and overlays within its own box. */
  embedded?: boolean;
  previewRoute?: StorefrontRoute | null;
  /** A new value shows `previewRoute` again. */
  previewRouteKey?: unknown;
}

const NO_CATEGORIES: never[] = [];

/** The public storefront of one site: theme, content, categories and cart, routed between its pages. */
export function StorefrontApp({ site, service, mode = 'url', basePath = '', embedded = false, previewRoute = null, previewRouteKey }: StorefrontAppProps) {
  const router = useStorefrontRouter(mode, basePath);
  const frame = useRef<HTMLDivElement>(null);

  // Each derived from its own field, so a design edit re-derives only what it touched.
  const theme = useMemo(() => resolveStorefrontTheme(site.theme), [site.theme]);
  const themeVariables = useMemo(() => storefrontThemeVariables(theme), [theme]);
  const priceFormat = useMemo(() => storeCurrencyFormat(site.locale, site.currency), [site.locale, site.currency]);
  const pages = useMemo(() => storefrontPagesOf(site.pages), [site.pages]);
  const navigation = useMemo(() => parseStorefrontNavigation(site.navigation), [site.navigation]);
  const stockRules = useMemo(() => normalizeStockDisplay(site.stockRules), [site.stockRules]);

  const categories = useAsyncData(() => service.categories(), [service]);
  const cart = useStorefrontCart(service);

  useThemeFonts(theme);
  usePreviewRoute(mode, previewRoute, previewRouteKey, router.navigate);
  useDocumentIdentity(mode === 'url', site.name, theme.faviconUrl);
  const routeKey = JSON.stringify(router.route);
  useScrollToTopOnRoute(routeKey, embedded, frame);

  const context = useMemo<StorefrontContext>(
    () => ({
      site,
      service,
      embedded,
      theme,
      router,
      categories: categories.data ?? NO_CATEGORIES,
      categoriesLoading: categories.loading,
      pages,
      navigation,
      stockRules,
      ...cart,
      formatPrice: (amount: number) => priceFormat.format(amount),
    }),
    [site, service, embedded, theme, router, categories, pages, navigation, stockRules, cart, priceFormat],
  );

  const classes = ['sf-root', `sf-preset-${theme.preset}`, `sf-header-${theme.header}`, embedded && 'sf-embedded'].filter(Boolean).join(' ');
  return (
    <div className={classes} style={themeVariables} lang={pageLanguageOf(site.locale)}>
      <StorefrontContextProvider value={context}>
        <div className="sf-frame" ref={frame}>
          <StorefrontHeader />
          <main className="sf-main" id="sf-main">
            <StorefrontRoutePage key={routeKey} route={router.route} />
          </main>
          <StorefrontFooter />
        </div>
      </StorefrontContextProvider>
    </div>
  );
}
