import { render } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter } from 'react-router-dom';
import { AuthContext } from '../../../core/auth/AuthContext';
import { authContextValue } from '../../../core/auth/testing/authContextValue';
import type { AuthUser } from '../../../core/auth/AuthUser';
import type { Workspace } from '../../../core/workspace/Workspace';
import { WorkspaceContext, type WorkspaceContextValue } from '../../../core/workspace/WorkspaceContext';
import { workspaceContextValue } from '../../../core/workspace/testing/workspaceContextValue';

export const HARBOR: Workspace = { id: 'ws-harbor', name: 'Harbor Goods', slug: 'harbor-goods', role: 'owner' };

export function consoleUser(fields: Partial<AuthUser> = {}): AuthUser {
  return { id: 'u-olivia', username: 'olivia.owner', name: 'Olivia Owner', email: 'olivia@shop.example', groups: ['Owners'], ...fields };
}

export const workspaceValue = (workspaces: Workspace[] = [HARBOR], activeWorkspaceId: string | null = workspaces[0]?.id ?? null) =>
  workspaceContextValue(workspaces, activeWorkspaceId);

/** A console page for a signed-in user in a workspace, at a path of the console. */
export function renderInConsole(page: ReactNode, { user = consoleUser(), workspace = workspaceValue(), path = '/admin' } = {}) {
  const tree = (value: WorkspaceContextValue) => (
    <MemoryRouter initialEntries={[path]}>
      <AuthContext.Provider value={authContextValue(user)}>
        <WorkspaceContext.Provider value={value}>{page}</WorkspaceContext.Provider>
      </AuthContext.Provider>
    </MemoryRouter>
  );
  const view = render(tree(workspace));
  return { ...view, switchWorkspace: (value: WorkspaceContextValue) => view.rerender(tree(value)) };
}
