import { useState } from 'react';
import { createLocalSites } from '../../features/commerce/api/LocalSites';
import { SiteProvider } from '../../features/commerce/app/SiteProvider';
import { StorefrontPreview } from '../../features/commerce/designer/preview/StorefrontPreview';
import '../../styles/commerce/commerce.css';

/** The storefront preview on the demo sites, as the app's storefront mode shows it; "Go to Sites" and "Site settings" leave a mark. */
export function StorefrontPreviewHarness() {
  const [service] = useState(() => createLocalSites());
  const [managed, setManaged] = useState(0);
  const workspaceSlug = new URLSearchParams(window.location.search).get('workspace');
  return (
    <div className="ecommerce-module theme-light" style={{ padding: 24 }}>
      <SiteProvider service={service}>
        <StorefrontPreview onManageSites={() => setManaged((count) => count + 1)} storefrontApi={{ baseUrl: window.location.origin, workspaceSlug }} />
      </SiteProvider>
      <p>Sites requested: {managed}</p>
    </div>
  );
}
