import { Suspense, useEffect, type ReactNode } from 'react';
import { Navigate, Route, Routes } from 'react-router-dom';
import { useAuth } from '../core/auth/useAuth';
import { AdminGuard } from '../core/roles/AdminGuard';
import { AuditGuard } from './audit/AuditGuard';
import { isAppBetaLocked } from './launcher/isAppBetaLocked';
import { RequireAuth } from './RequireAuth';
import { RouteLoading } from './RouteLoading';
import {
  adminScreen,
  classicAccountingScreen,
  catalogScannerScreen,
  classicAuditScreen,
  classicCustomersScreen,
  classicRepresentativesScreen,
  classicInventoryScreen,
  classicInvoicesScreen,
  classicPageScreen,
  classicReturnsScreen,
  classicTransitScreen,
  classicStatisticsScreen,
  classicWaiversScreen,
  crmScreen,
  ecommerceScreen,
  launcherScreen,
  loginScreen,
  onboardingPreviewScreen,
  onboardingScreen,
  prefetchSignedInScreens,
  productPageScreen,
  profileScreen,
  suiteScreen,
} from './routeScreens';
import { UsersRoute } from './UsersRoute';

const { Component: AdminApp } = adminScreen;
const { Component: AccountingPage } = classicAccountingScreen;
const { Component: ClassicInventoryPage } = classicInventoryScreen;
const { Component: ClassicCustomersPage } = classicCustomersScreen;
const { Component: ClassicRepresentativesPage } = classicRepresentativesScreen;
const { Component: CatalogScannerPage } = catalogScannerScreen;
const { Component: InventoryAuditPage } = classicAuditScreen;
const { Component: ClassicInvoicesPage } = classicInvoicesScreen;
const { Component: ClassicPageRoute } = classicPageScreen;
const { Component: ReturnsPage } = classicReturnsScreen;
const { Component: ClassicTransitPage } = classicTransitScreen;
const { Component: WaiversPage } = classicWaiversScreen;
const { Component: CrmAppRoute } = crmScreen;
const { Component: StatisticsPage } = classicStatisticsScreen;
const { Component: Launcher } = launcherScreen;
const { Component: LoginPage } = loginScreen;
const { Component: OnboardingPage } = onboardingScreen;
const { Component: OnboardingWizard } = onboardingPreviewScreen;
const { Component: InventoryAppRoute } = suiteScreen;
const { Component: ProductPage } = productPageScreen;
const { Component: ProfilePage } = profileScreen;
const { Component: EcommerceAppRoute } = ecommerceScreen;

function classicPage(path: string, page: ReactNode) {
  return (
    <RequireAuth>
      <ClassicPageRoute currentPath={path}>{page}</ClassicPageRoute>
    </RequireAuth>
  );
}

/** Held back by the catalogue in this release: the path leads to the dashboard, signed in or not. */
function suiteApp(appId: string, app: ReactNode) {
  return isAppBetaLocked(appId) ? <Navigate to="/dashboard" replace /> : <RequireAuth>{app}</RequireAuth>;
}

/**
 * Paths are matched by specificity; a path outside the table matches nothing and shows nothing. Until
 * the stored session is restored, and while a screen's code arrives, the table shows its loading state.
 */
export function AppRoutes() {
  const { isRestoring, isAuthenticated } = useAuth();
  useEffect(() => {
    if (isAuthenticated) void prefetchSignedInScreens();
  }, [isAuthenticated]);
  if (isRestoring) return <RouteLoading />;
  return (
    <Suspense fallback={<RouteLoading />}>
      <Routes>
        <Route path="/" element={<LoginPage />} />
        <Route path="/onboarding" element={<OnboardingPage />} />
        <Route path="/onboarding/preview" element={<OnboardingWizard />} />
        <Route path="/p/:productId" element={<ProductPage />} />
        <Route path="/dashboard" element={classicPage('/dashboard', <Launcher />)} />
        <Route path="/inventory" element={classicPage('/inventory', <ClassicInventoryPage />)} />
        <Route path="/returns" element={classicPage('/returns', <ReturnsPage />)} />
        <Route path="/waivers" element={classicPage('/waivers', <WaiversPage />)} />
        <Route path="/customers" element={classicPage('/customers', <ClassicCustomersPage />)} />
        <Route path="/representatives" element={classicPage('/representatives', <ClassicRepresentativesPage />)} />
        <Route path="/scanner" element={classicPage('/scanner', <CatalogScannerPage />)} />
        <Route path="/invoices" element={classicPage('/invoices', <ClassicInvoicesPage />)} />
        <Route path="/transit" element={classicPage('/transit', <ClassicTransitPage />)} />
        <Route path="/statistics" element={classicPage('/statistics', <StatisticsPage />)} />
        <Route path="/accounting" element={classicPage('/accounting', <AccountingPage />)} />
        <Route path="/users/profile" element={classicPage('/users/profile', <ProfilePage />)} />
        <Route path="/suite/ecommerce/*" element={suiteApp('ecommerce', <EcommerceAppRoute />)} />
        <Route path="/suite/crm/*" element={suiteApp('crm', <CrmAppRoute />)} />
        <Route path="/suite/inventory" element={<InventoryAppRoute />} />
        <Route
          path="/audit"
          element={
            <RequireAuth>
              <AuditGuard>
                <ClassicPageRoute currentPath="/audit">
                  <InventoryAuditPage />
                </ClassicPageRoute>
              </AuditGuard>
            </RequireAuth>
          }
        />
        <Route
          path="/users"
          element={
            <RequireAuth>
              <UsersRoute />
            </RequireAuth>
          }
        />
        <Route
          path="/admin/*"
          element={
            <RequireAuth>
              <AdminGuard>
                <AdminApp />
              </AdminGuard>
            </RequireAuth>
          }
        />
      </Routes>
    </Suspense>
  );
}
