import { Navigate, Route, Routes } from 'react-router-dom';
import { API_CONFIG } from '../../core/api/apiConfig';
import { debugLog } from '../../core/api/debugLog';
import { LocationsAdminPage } from './locations/LocationsAdminPage';
import { AdminMembersPage } from './membersPage/AdminMembersPage';
import { AdminOverviewPage } from './overview/AdminOverviewPage';
import { WorkspaceProfilePage } from './profile/WorkspaceProfilePage';
import { AdminShell } from './shell/AdminShell';
import '../../styles/admin/admin.css';

debugLog('admin-app', 'API base URL:', API_CONFIG.baseURL);

/** The admin console, mounted at /admin/*: every path but its pages ends on the overview. */
export function AdminApp() {
  return (
    <div className="admin-module">
      <AdminShell>
        <Routes>
          <Route index element={<Navigate to="/admin/overview" replace />} />
          <Route path="overview" element={<AdminOverviewPage />} />
          <Route path="profile" element={<WorkspaceProfilePage />} />
          <Route path="members" element={<AdminMembersPage />} />
          <Route path="locations" element={<LocationsAdminPage />} />
          <Route path="*" element={<Navigate to="/admin/overview" replace />} />
        </Routes>
      </AdminShell>
    </div>
  );
}
