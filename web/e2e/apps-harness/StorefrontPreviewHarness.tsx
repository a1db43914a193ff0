import { useState } from 'react';
import { createCommerceServices } from '../../features/commerce/api/createCommerceServices';
import { SiteProvider } from '../../features/commerce/app/SiteProvider';
import { StorefrontPreview } from '../../features/commerce/designer/preview/StorefrontPreview';
import '../../styles/commerce/commerce.css';

/** The storefront preview on the demo sites, as the app's storefront mode shows it; "Go to Sites" and "Site settings" leave a mark. */
export function StorefrontPreviewHarness() {
  const [services] = useState(() => createCommerceServices('demo'));
  const [managed, setManaged] = useState(0);
  const workspaceSlug = new URLSearchParams(window.location.search).get('workspace');
  return (
    <div className="ecommerce-module theme-light" style={{ padding: 24 }}>
      <SiteProvider services={services}>
        <StorefrontPreview onManageSites={() => setManaged((count) => count + 1)} storefrontApi={{ baseUrl: window.location.origin, workspaceSlug }} />
      </SiteProvider>
      <p>Sites requested: {managed}</p>
    </div>
  );
}
