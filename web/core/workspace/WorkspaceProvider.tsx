import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { apiGet } from '../api/apiMethods';
import { setTenantProvider } from '../api/authProviders';
import { API_ENDPOINTS } from '../api/endpoints';
import { unwrapList } from '../api/unwrapList';
import { useAuth } from '../auth/useAuth';
import { clearStoredWorkspaceId, readStoredWorkspaceId, storeWorkspaceId } from './storedWorkspaceChoice';
import { tenantIdFor } from './tenantIdFor';
import type { Workspace } from './Workspace';
import { WorkspaceContext, type WorkspaceContextValue } from './WorkspaceContext';

function errorOf(failure: unknown): Error {
  return failure instanceof Error ? failure : new Error(String(failure));
}

export function WorkspaceProvider({ children }: { children: ReactNode }) {
  const { isAuthenticated } = useAuth();
  const [workspaces, setWorkspaces] = useState<Workspace[]>([]);
  const [activeWorkspaceId, setActiveWorkspaceId] = useState<string | null>(null);
  const [isLoading, setIsLoading] = useState(false);
  const [loaded, setLoaded] = useState(false);
  const [error, setError] = useState<Error | null>(null);

  // The tenant provider reads these, so a request made right after a choice already names it.
  const workspacesRef = useRef(workspaces);
  const activeRef = useRef(activeWorkspaceId);
  workspacesRef.current = workspaces;
  activeRef.current = activeWorkspaceId;
  // A load answered after sign-out, or overtaken by a newer load, must not land.
  const generationRef = useRef(0);

  useEffect(() => {
    setTenantProvider(() => tenantIdFor(workspacesRef.current, activeRef.current));
    return () => setTenantProvider(undefined);
  }, []);

  const reload = useCallback(async () => {
    const generation = ++generationRef.current;
    setIsLoading(true);
    setError(null);
    try {
      const list = unwrapList<Workspace>(await apiGet(API_ENDPOINTS.workspaces.list));
      if (generation !== generationRef.current) return;
      let active: string | null;
      if (list.length === 1) {
        active = list[0].id;
      } else {
        const listed = (id: string | null) => id !== null && list.some((workspace) => workspace.id === id);
        const stored = readStoredWorkspaceId();
        if (listed(activeRef.current)) active = activeRef.current;
        else if (listed(stored)) active = stored;
        else {
          if (stored !== null) clearStoredWorkspaceId();
          active = null;
        }
      }
      workspacesRef.current = list;
      activeRef.current = active;
      setWorkspaces(list);
      setActiveWorkspaceId(active);
    } catch (failure) {
      if (generation !== generationRef.current) return;
      workspacesRef.current = [];
      activeRef.current = null;
      setWorkspaces([]);
      setActiveWorkspaceId(null);
      setError(errorOf(failure));
    } finally {
      if (generation === generationRef.current) {
        setIsLoading(false);
        setLoaded(true);
      }
    }
  }, []);

  useEffect(() => {
    if (isAuthenticated) {
      void reload();
      return;
    }
    generationRef.current += 1;
    workspacesRef.current = [];
    activeRef.current = null;
    setWorkspaces([]);
    setActiveWorkspaceId(null);
    setError(null);
    setIsLoading(false);
    setLoaded(false);
  }, [isAuthenticated, reload]);

  const selectWorkspace = useCallback((id: string) => {
    storeWorkspaceId(id);
    activeRef.current = id;
    setActiveWorkspaceId(id);
  }, []);

  const clearSelection = useCallback(() => {
    clearStoredWorkspaceId();
    activeRef.current = null;
    setActiveWorkspaceId(null);
  }, []);

  const value = useMemo<WorkspaceContextValue>(() => {
    const isMultiWorkspace = workspaces.length > 1;
    return {
      workspaces,
      activeWorkspaceId,
      isMultiWorkspace,
      needsSelection: isMultiWorkspace && tenantIdFor(workspaces, activeWorkspaceId) === null,
      isLoading,
      loaded,
      error,
      selectWorkspace,
      clearSelection,
      reload,
    };
  }, [workspaces, activeWorkspaceId, isLoading, loaded, error, selectWorkspace, clearSelection, reload]);

  return <WorkspaceContext.Provider value={value}>{children}</WorkspaceContext.Provider>;
}
