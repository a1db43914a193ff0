import type { ReactElement } from 'react';
import { CrmApp } from '../../features/crm';
import { EcommerceApp } from '../../features/commerce';
import { StorefrontHarness } from './StorefrontHarness';
import { StorefrontPreviewHarness } from './StorefrontPreviewHarness';

/**
 * The applications the shipped build holds back, mounted without an account or services (demo data),
 * by `?app=<id>`. Each application adds its one line.
 */
export const HARNESS_APPS: Record<string, () => ReactElement> = {
  crm: () => <CrmApp />,
  ecommerce: () => <EcommerceApp />,
  storefront: () => <StorefrontHarness />,
  'storefront-preview': () => <StorefrontPreviewHarness />,
};
