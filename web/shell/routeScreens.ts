import { readStoredLanguage } from '../core/i18n/language';
import { loadModuleDictionaries } from '../core/i18n/loadDictionaries';
import { setModuleLanguage } from '../core/i18n/moduleLanguage';
import { lazyComponent } from '../core/lazy/lazyComponent';

// Each screen of the route table is its own chunk, so the sign-in page carries none of the others.
export const loginScreen = lazyComponent(() => import('./login/LoginPage').then((module) => module.LoginPage));
export const workspaceGateScreen = lazyComponent(() =>
  import('../core/workspace/WorkspaceGate').then((module) => module.WorkspaceGate),
);
export const launcherScreen = lazyComponent(() => import('./launcher/Launcher').then((module) => module.Launcher));
export const classicPageScreen = lazyComponent(() => import('./ClassicPageRoute').then((module) => module.ClassicPageRoute));
export const classicInventoryScreen = lazyComponent(() =>
  import('../features/inventory/classic/page/ClassicInventoryPage').then((module) => module.ClassicInventoryPage),
);
export const classicCustomersScreen = lazyComponent(() =>
  import('../features/customers/classic/page/CustomersPage').then((module) => module.CustomersPage),
);
export const classicRepresentativesScreen = lazyComponent(() =>
  import('../features/representatives/classic/page/RepresentativesPage').then((module) => module.RepresentativesPage),
);
export const classicTransitScreen = lazyComponent(() =>
  import('../features/transit/classic/page/TransitPage').then((module) => module.TransitPage),
);
export const classicAuditScreen = lazyComponent(() =>
  import('../features/audits/classic/page/InventoryAuditPage').then((module) => module.InventoryAuditPage),
);
export const catalogScannerScreen = lazyComponent(() =>
  import('../features/inventory/classic/scanner/CatalogScannerPage').then((module) => module.CatalogScannerPage),
);
export const productPageScreen = lazyComponent(() =>
  import('../features/inventory/classic/public/ProductPage').then((module) => module.ProductPage),
);
export const classicInvoicesScreen = lazyComponent(() =>
  import('../features/invoices/classic/page/InvoicesPage').then((module) => module.InvoicesPage),
);
export const onboardingScreen = lazyComponent(() => import('./onboarding/OnboardingPage').then((module) => module.OnboardingPage));
export const onboardingPreviewScreen = lazyComponent(() =>
  import('./onboarding/OnboardingWizard').then((module) => module.OnboardingWizard),
);

export const classicReturnsScreen = lazyComponent(() =>
  import('../features/returns/classic/page/ReturnsPage').then((module) => module.ReturnsPage),
);

export const classicWaiversScreen = lazyComponent(() =>
  import('../features/waivers/classic/WaiversPage').then((module) => module.WaiversPage),
);

/** The suite opens in the stored language, with that language's dictionaries already in. */
export const suiteScreen = lazyComponent(async () => {
  const language = readStoredLanguage();
  const [module] = await Promise.all([import('./suite/InventoryAppRoute'), loadModuleDictionaries(language)]);
  setModuleLanguage(language);
  return module.InventoryAppRoute;
});

/** After sign-in, where the user goes next is fetched in the background, so opening it stays quick. */
export function prefetchSignedInScreens(): Promise<unknown> {
  return Promise.all([
    ...[workspaceGateScreen, classicPageScreen, launcherScreen, onboardingScreen, suiteScreen].map((screen) => screen.prefetch()),
    import('../features/inventory/section/InventorySection'),
  ]);
}
