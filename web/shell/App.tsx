import { BrowserRouter } from 'react-router-dom';
import { AuthProvider } from '../core/auth/AuthProvider';
import { PreferencesProvider } from '../core/preferences/PreferencesProvider';
import { UpdatePrompt } from '../core/updater/UpdatePrompt';
import { UpdaterProvider } from '../core/updater/UpdaterProvider';
import { WorkspaceProvider } from '../core/workspace/WorkspaceProvider';
import { AppRoutes } from './AppRoutes';
import { AuditPolicyProvider } from './audit/AuditPolicyProvider';
import { forgetLauncherHistories } from './launcher/forgetLauncherHistories';

export function App() {
  return (
    <BrowserRouter>
      <PreferencesProvider>
        <AuthProvider onSignOut={forgetLauncherHistories}>
          <WorkspaceProvider>
            <AuditPolicyProvider>
              <UpdaterProvider>
                <UpdatePrompt />
                <AppRoutes />
              </UpdaterProvider>
            </AuditPolicyProvider>
          </WorkspaceProvider>
        </AuthProvider>
      </PreferencesProvider>
    </BrowserRouter>
  );
}
