import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { useAccountSummary } from '../../../core/account/useAccountSummary';
import { createCatalogSourceApi } from '../api/CatalogSourceApi';
import { createSiteCatalogApi } from '../api/SiteCatalogApi';
import { createSiteCollectionsApi } from '../api/SiteCollectionsApi';
import { createSitesApi } from '../api/SitesApi';
import { EcommerceApp } from './EcommerceApp';

/** The element of /suite/ecommerce for a signed-in user: the app on the REST services, made once. */
export function EcommerceAppRoute() {
  const navigate = useNavigate();
  const session = useAccountSummary();
  const [services] = useState(() => ({
    siteService: createSitesApi(),
    catalogSource: createCatalogSourceApi(),
    siteCatalogService: createSiteCatalogApi(),
    siteCollectionService: createSiteCollectionsApi(),
  }));
  return <EcommerceApp onExit={() => navigate('/dashboard')} session={session} {...services} />;
}
