export type SuiteAppId = 'ecommerce' | 'crm' | 'inventory' | 'admin';

export type SuiteAppStatus = 'Active' | 'Coming soon' | 'In production';

export interface SuiteApp {
  id: SuiteAppId;
  name: string;
  description: string;
  route: string;
  status: SuiteAppStatus;
  features: string[];
  /** Not open in this release. */
  betaLocked?: boolean;
  /** Only the workspace roles owner and admin may open it. */
  ownerOrAdminOnly?: boolean;
}

/** The applications of the suite, in the order of their cards. */
export const SUITE_APPS: readonly SuiteApp[] = [
  {
    id: 'ecommerce',
    name: 'E-commerce Website',
    description: 'Manage the digital storefront, product discovery and online shopping experience.',
    route: '/suite/ecommerce',
    status: 'Coming soon',
    features: ['Online catalog', 'Orders', 'Customer checkout'],
    betaLocked: true,
  },
  {
    id: 'crm',
    name: 'CRM System',
    description: 'Organize customers, sales opportunities and every commercial relationship.',
    route: '/suite/crm',
    status: 'Coming soon',
    features: ['Customer profiles', 'Sales pipeline', 'Follow-ups'],
    betaLocked: true,
  },
  {
    id: 'inventory',
    name: 'Inventory Management',
    description: 'Control products, serials, stock movements, receiving and warehouse operations.',
    route: '/suite/inventory',
    status: 'Active',
    features: ['Live stock', 'Serial tracking', 'Receiving'],
  },
  {
    id: 'admin',
    name: 'Administration',
    description: 'Manage the members of your workspace, their roles and invitations.',
    route: '/admin',
    status: 'Active',
    features: ['Members', 'Roles'],
    ownerOrAdminOnly: true,
  },
];

export function isSuiteAppId(value: unknown): value is SuiteAppId {
  return SUITE_APPS.some((app) => app.id === value);
}

export const SUITE_APP_STATUS_KEYS: Record<SuiteAppStatus, string> = {
  'In production': 'launcher.status.inProduction',
  Active: 'launcher.status.active',
  'Coming soon': 'launcher.status.comingSoon',
};
