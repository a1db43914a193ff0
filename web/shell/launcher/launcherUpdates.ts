import type { SuiteAppId } from './suiteApps';

export interface LauncherUpdate {
  id: string;
  appId: SuiteAppId;
  /** Under `launcher.updates.items.`: its `.app`, `.title` and `.detail` texts. */
  key: string;
}

/** The attention items everybody sees; they are fixed, not loaded. */
export const LAUNCHER_UPDATES: readonly LauncherUpdate[] = [
  { id: 'inventory-orders', appId: 'inventory', key: 'inventoryOrders' },
  { id: 'crm-campaigns', appId: 'crm', key: 'crmCampaigns' },
  { id: 'ecommerce-orders', appId: 'ecommerce', key: 'ecommerceOrders' },
];
