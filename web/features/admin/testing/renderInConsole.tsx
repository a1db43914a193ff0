import { render } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router-dom';
import { AuthContext, type AuthContextValue } from '../../../core/auth/AuthContext';
import type { AuthUser } from '../../../core/auth/AuthUser';
import type { Workspace } from '../../../core/workspace/Workspace';
import { WorkspaceContext, type WorkspaceContextValue } from '../../../core/workspace/WorkspaceContext';

export const HARBOR: Workspace = { id: 'ws-harbor', name: 'Harbor Goods', slug: 'harbor-goods', role: 'owner' };

export function consoleUser(fields: Partial<AuthUser> = {}): AuthUser {
  return { id: 'u-olivia', username: 'olivia.owner', name: 'Olivia Owner', email: 'olivia@shop.example', groups: ['Owners'], ...fields };
}

export function workspaceValue(workspaces: Workspace[] = [HARBOR], activeWorkspaceId: string | null = workspaces[0]?.id ?? null): WorkspaceContextValue {
  return {
    workspaces,
    activeWorkspaceId,
    isMultiWorkspace: workspaces.length > 1,
    needsSelection: workspaces.length > 1 && activeWorkspaceId === null,
    isLoading: false,
    loaded: true,
    error: null,
    selectWorkspace: () => undefined,
    clearSelection: () => undefined,
    reload: async () => undefined,
  };
}

function authValue(user: AuthUser): AuthContextValue {
  const nothing = async () => undefined;
  return {
    user,
    isAuthenticated: true,
    isLoading: false,
    isRestoring: false,
    error: null,
    clearError: () => undefined,
    newPasswordRequired: false,
    pendingUsername: null,
    login: nothing,
    completeNewPassword: nothing,
    requestPasswordReset: nothing,
    confirmPasswordReset: nothing,
    logout: nothing,
    refreshTokens: nothing,
    handleSessionExpiration: () => undefined,
    setHasUnsavedWork: () => undefined,
  };
}

/** A console page for a signed-in user in a workspace, at a path of the console. */
export function renderInConsole(page: ReactNode, { user = consoleUser(), workspace = workspaceValue(), path = '/admin' } = {}) {
  const tree = (value: WorkspaceContextValue) => (
    <MemoryRouter initialEntries={[path]}>
      <AuthContext.Provider value={authValue(user)}>
        <WorkspaceContext.Provider value={value}>{page}</WorkspaceContext.Provider>
      </AuthContext.Provider>
    </MemoryRouter>
  );
  const view = render(tree(workspace));
  return { ...view, switchWorkspace: (value: WorkspaceContextValue) => view.rerender(tree(value)) };
}
