import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { isOwnerOrAdmin } from '../core/roles/isOwnerOrAdmin';
import { useRole } from '../core/roles/useRole';
import { classicPageScreen, userManagementScreen } from './routeScreens';

const { Component: ClassicPageRoute } = classicPageScreen;
const { Component: UserManagementPage } = userManagementScreen;

/** User management is for owners and admins, as the administration is; everybody else gets their own profile. */
export function UsersRoute() {
  const { role } = useRole();
  const navigate = useNavigate();
  const admitted = isOwnerOrAdmin(role);
  useEffect(() => {
    if (!admitted) navigate('/users/profile', { replace: true });
  }, [admitted, navigate]);
  if (!admitted) return null;
  return (
    <ClassicPageRoute currentPath="/users">
      <UserManagementPage />
    </ClassicPageRoute>
  );
}
