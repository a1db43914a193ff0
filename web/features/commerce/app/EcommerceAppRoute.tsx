import { useMemo, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { activeOrOnlyWorkspace } from '../../../core/account/activeOrOnlyWorkspace';
import { API_CONFIG } from '../../../core/api/apiConfig';
import { useAccountSummary } from '../../../core/account/useAccountSummary';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { createCommerceServices } from '../api/createCommerceServices';
import type { StorefrontApiConfig } from '../storefront/api/liveOrDemo';
import { EcommerceApp } from './EcommerceApp';

/** The element of /suite/ecommerce for a signed-in user: the app on the REST services, made once. */
export function EcommerceAppRoute() {
  const navigate = useNavigate();
  const session = useAccountSummary();
  const [services] = useState(() => createCommerceServices('api'));
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const workspaceSlug = activeOrOnlyWorkspace(workspaces, activeWorkspaceId)?.slug ?? null;
  const storefrontApi = useMemo<StorefrontApiConfig>(() => ({ baseUrl: API_CONFIG.baseURL, workspaceSlug }), [workspaceSlug]);
  return <EcommerceApp onExit={() => navigate('/dashboard')} session={session} storefrontApi={storefrontApi} services={services} />;
}
