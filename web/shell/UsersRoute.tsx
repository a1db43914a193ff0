import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../core/auth/useAuth';
import { NotAvailableYet } from './NotAvailableYet';
import { classicPageScreen } from './routeScreens';

const { Component: ClassicPageRoute } = classicPageScreen;

/** User management is for the Admins group (exact name); everybody else gets their own profile. */
export function UsersRoute() {
  const { user } = useAuth();
  const navigate = useNavigate();
  const admitted = user?.groups.includes('Admins') ?? false;
  useEffect(() => {
    if (!admitted) navigate('/users/profile', { replace: true });
  }, [admitted, navigate]);
  if (!admitted) return null;
  return (
    <ClassicPageRoute currentPath="/users">
      <NotAvailableYet />
    </ClassicPageRoute>
  );
}
