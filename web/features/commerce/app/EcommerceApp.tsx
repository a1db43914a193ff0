import { useState } from 'react';
import type { CommerceServices } from '../api/CommerceServices';
import { createCommerceServices } from '../api/createCommerceServices';
import { FailureBoundary } from '../../../core/ui/FailureBoundary';
import { CommerceFailure } from './CommerceFailure';
import { CommerceStoreProvider } from './CommerceStore';
import type { CommerceSession } from './CommerceSession';
import { EcommerceWorkspace } from './EcommerceWorkspace';
import { SiteProvider } from './SiteProvider';
import type { StorefrontApiConfig } from '../storefront/api/liveOrDemo';
import { API_CONFIG } from '../../../core/api/apiConfig';
import { debugLog } from '../../../core/api/debugLog';
import '../../../styles/commerce/commerce.css';

debugLog('ecommerce-app', 'API base URL:', API_CONFIG.baseURL);

export interface EcommerceAppProps {
  onExit?: () => void;
  session?: CommerceSession;
  services?: CommerceServices;
  /** Where a live site's storefront is read; without it the previews show demo data. */
  storefrontApi?: StorefrontApiConfig;
}

/** The e-commerce app; without services it runs on demo data in the web view's storage. */
export function EcommerceApp({ onExit, session, services, storefrontApi }: EcommerceAppProps) {
  const [demo] = useState(() => (services ? undefined : createCommerceServices('demo')));
  return (
    <FailureBoundary fallback={(retry) => <CommerceFailure session={session} onExit={onExit} onRetry={retry} />}>
      <CommerceStoreProvider>
        <SiteProvider services={services ?? demo!}>
          <EcommerceWorkspace onExit={onExit} session={session} storefrontApi={storefrontApi ?? null} />
        </SiteProvider>
      </CommerceStoreProvider>
    </FailureBoundary>
  );
}
