import { useEffect, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { useAuth } from '../core/auth/useAuth';
import { workspaceGateScreen } from './routeScreens';

const { Component: WorkspaceGate } = workspaceGateScreen;

/** The sign-in guard: signed-out visitors go to "/" with this entry replaced; nothing of the page shows. */
export function RequireAuth({ children }: { children: ReactNode }) {
  const { isAuthenticated, isLoading } = useAuth();
  const navigate = useNavigate();
  useEffect(() => {
    if (!isLoading && !isAuthenticated) navigate('/', { replace: true });
  }, [isLoading, isAuthenticated, navigate]);
  return isAuthenticated ? <WorkspaceGate>{children}</WorkspaceGate> : null;
}
