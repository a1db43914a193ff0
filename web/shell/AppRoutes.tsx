import type { ReactNode } from 'react';
import { Navigate, Route, Routes } from 'react-router-dom';
import { AdminGuard } from '../core/roles/AdminGuard';
import { AuditGuard } from './audit/AuditGuard';
import { ClassicPageRoute } from './ClassicPageRoute';
import { isAppBetaLocked } from './launcher/isAppBetaLocked';
import { Launcher } from './launcher/Launcher';
import { LoginPage } from './login/LoginPage';
import { NotAvailableYet } from './NotAvailableYet';
import { OnboardingPage } from './onboarding/OnboardingPage';
import { OnboardingWizard } from './onboarding/OnboardingWizard';
import { RequireAuth } from './RequireAuth';
import { InventoryAppRoute } from './suite/InventoryAppRoute';
import { UsersRoute } from './UsersRoute';

// The older route-per-page screens; their pages arrive with their subsystems.
const CLASSIC_PAGES = [
  '/inventory',
  '/scanner',
  '/invoices',
  '/waivers',
  '/representatives',
  '/customers',
  '/returns',
  '/transit',
  '/statistics',
  '/accounting',
  '/users/profile',
];

function classicPage(path: string, page: ReactNode) {
  return (
    <RequireAuth>
      <ClassicPageRoute currentPath={path}>{page}</ClassicPageRoute>
    </RequireAuth>
  );
}

/** Held back by the catalogue in this release: the path leads to the dashboard, signed in or not. */
function suiteApp(appId: string) {
  return isAppBetaLocked(appId) ? (
    <Navigate to="/dashboard" replace />
  ) : (
    <RequireAuth>
      <NotAvailableYet />
    </RequireAuth>
  );
}

/** Paths are matched by specificity; a path outside the table matches nothing and shows nothing. */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<LoginPage />} />
      <Route path="/onboarding" element={<OnboardingPage />} />
      <Route path="/onboarding/preview" element={<OnboardingWizard />} />
      <Route path="/p/:productId" element={<NotAvailableYet />} />
      <Route path="/dashboard" element={classicPage('/dashboard', <Launcher />)} />
      {CLASSIC_PAGES.map((path) => (
        <Route key={path} path={path} element={classicPage(path, <NotAvailableYet />)} />
      ))}
      <Route path="/suite/ecommerce" element={suiteApp('ecommerce')} />
      <Route path="/suite/crm" element={suiteApp('crm')} />
      <Route path="/suite/inventory" element={<InventoryAppRoute />} />
      <Route
        path="/audit"
        element={
          <RequireAuth>
            <AuditGuard>
              <ClassicPageRoute currentPath="/audit">
                <NotAvailableYet />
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
              <NotAvailableYet />
            </AdminGuard>
          </RequireAuth>
        }
      />
    </Routes>
  );
}
