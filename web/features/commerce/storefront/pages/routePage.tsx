import type { ReactElement } from 'react';
import type { StorefrontRoute } from '../model/routes';
import { StorefrontNotFound } from '../views/StorefrontNotFound';
import { StorefrontCartPage } from './cart/StorefrontCartPage';
import { StorefrontProductPage } from './product/StorefrontProductPage';
import { StorefrontCategoryPage } from './StorefrontCategoryPage';
import { StorefrontCollectionPage } from './StorefrontCollectionPage';
import { StorefrontHomePage } from './StorefrontHomePage';
import { StorefrontLegalPage } from './StorefrontLegalPage';
import { StorefrontSearchPage } from './StorefrontSearchPage';
import { StorefrontStandardPage } from './StorefrontStandardPage';
// Shared views first, so section and page rules win over them.
import '../../../../styles/commerce/storefrontViews.css';
import '../../../../styles/commerce/storefrontSections.css';
import '../../../../styles/commerce/storefrontPages.css';

/** The page of a route; every other input comes from `useStorefront`. */
export function StorefrontRoutePage({ route }: { route: StorefrontRoute }): ReactElement {
  switch (route.name) {
    case 'home':
      return <StorefrontHomePage />;
    case 'category':
      return <StorefrontCategoryPage id={route.id} />;
    case 'product':
      return <StorefrontProductPage id={route.id} />;
    case 'search':
      return <StorefrontSearchPage q={route.q} />;
    case 'legal':
      return <StorefrontLegalPage legalKey={route.key} />;
    case 'page':
      return <StorefrontStandardPage slug={route.slug} />;
    case 'collection':
      return <StorefrontCollectionPage slug={route.slug} />;
    case 'cart':
      return <StorefrontCartPage />;
    case 'notFound':
      return <StorefrontNotFound />;
  }
}
