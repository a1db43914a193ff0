import type { ComponentType } from 'react';
import { readStoredLanguage } from '../core/i18n/language';
import { loadModuleDictionaries } from '../core/i18n/loadDictionaries';
import { setModuleLanguage } from '../core/i18n/moduleLanguage';
import { lazyComponent, type LazyComponent } from '../core/lazy/lazyComponent';
import { loadInventoryAuditPage } from '../features/audits';

// Each screen of the route table is its own chunk, so the sign-in page carries none of the others.
export const loginScreen = lazyComponent(() => import('./login/LoginPage').then((module) => module.LoginPage));

/**
 * A screen beyond the first: it shows once its code and the application's full sheet are in. The sheet is asked
 * for first, so it comes before the sheets of the screen's own code, as it always did.
 */
function screen<Props extends object>(load: () => Promise<ComponentType<Props>>): LazyComponent<Props> {
  return lazyComponent(() => Promise.all([import('../styles/screens.css'), load()]).then(([, component]) => component));
}

export const workspaceGateScreen = screen(() =>
  import('../core/workspace/WorkspaceGate').then((module) => module.WorkspaceGate),
);
export const launcherScreen = screen(() => import('./launcher/Launcher').then((module) => module.Launcher));
export const classicPageScreen = screen(() => import('./ClassicPageRoute').then((module) => module.ClassicPageRoute));
export const classicInventoryScreen = screen(() =>
  import('./ClassicInventoryWithTransit').then((module) => module.ClassicInventoryWithTransit),
);
export const classicCustomersScreen = screen(() =>
  import('../features/customers/classic/page/CustomersPage').then((module) => module.CustomersPage),
);
export const classicRepresentativesScreen = screen(() =>
  import('../features/representatives/classic/page/RepresentativesPage').then((module) => module.RepresentativesPage),
);
export const classicTransitScreen = screen(() =>
  import('../features/transit/classic/page/TransitPage').then((module) => module.TransitPage),
);
export const classicAuditScreen = screen(loadInventoryAuditPage);
export const catalogScannerScreen = screen(() =>
  import('../features/inventory/classic/scanner/CatalogScannerPage').then((module) => module.CatalogScannerPage),
);
export const productPageScreen = screen(() =>
  import('../features/inventory/classic/public/ProductPage').then((module) => module.ProductPage),
);
export const classicInvoicesScreen = screen(() =>
  import('../features/invoices/classic/page/InvoicesPage').then((module) => module.InvoicesPage),
);
export const onboardingScreen = screen(() => import('./onboarding/OnboardingPage').then((module) => module.OnboardingPage));
export const onboardingPreviewScreen = screen(() =>
  import('./onboarding/OnboardingWizard').then((module) => module.OnboardingWizard),
);

export const classicReturnsScreen = screen(() =>
  import('../features/returns/classic/page/ReturnsPage').then((module) => module.ReturnsPage),
);

export const crmScreen = screen(() => import('./suite/CrmAppRoute').then((module) => module.CrmAppRoute));
export const classicAccountingScreen = screen(() =>
  import('../features/accounting/classic/page/AccountingPage').then((module) => module.AccountingPage),
);
// Not through statistics' port: that would put the statistics service the assistant uses into the sign-in page's script.
export const classicStatisticsScreen = screen(() =>
  import('../features/statistics/classic/StatisticsPage').then((module) => module.StatisticsPage),
);
export const adminScreen = screen(() => import('../features/admin/index').then((module) => module.AdminApp));
export const userManagementScreen = screen(() => import('../features/admin/index').then((module) => module.UserManagementPage));
export const profileScreen = screen(() => import('../features/admin/index').then((module) => module.ProfilePage));

export const classicWaiversScreen = screen(() =>
  import('../features/waivers/classic/WaiversPage').then((module) => module.WaiversPage),
);

export const ecommerceScreen = screen(() => import('../features/commerce').then((module) => module.EcommerceAppRoute));

/** The suite opens in the stored language, with that language's dictionaries already in. */
export const suiteScreen = screen(async () => {
  const language = readStoredLanguage();
  const [module] = await Promise.all([import('./suite/InventoryAppRoute'), loadModuleDictionaries(language)]);
  setModuleLanguage(language);
  return module.InventoryAppRoute;
});

/** After sign-in, where the user goes next is fetched in the background, so opening it stays quick. */
export function prefetchSignedInScreens(): Promise<unknown> {
  return Promise.all([
    ...[workspaceGateScreen, classicPageScreen, launcherScreen, onboardingScreen, suiteScreen].map((screen) => screen.prefetch()),
    import('./suite/InventoryWithTransit'),
  ]);
}
