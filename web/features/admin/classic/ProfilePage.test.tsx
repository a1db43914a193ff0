import { screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { HARBOR, consoleUser, renderInConsole, workspaceValue } from '../testing/renderInConsole';
import { ProfilePage } from './ProfilePage';

const api = vi.hoisted(() => ({ apiGet: vi.fn() }));
vi.mock('../../../core/api/apiMethods', () => api);

beforeEach(() => api.apiGet.mockReset().mockResolvedValue({ display_name: 'Olivia O.', username: 'olivia.owner' }));

async function chips(groups: string[], workspaceRole: string) {
  renderInConsole(<ProfilePage />, { user: consoleUser({ groups }), workspace: workspaceValue([{ ...HARBOR, role: workspaceRole }]), path: '/users/profile' });
  const role = await screen.findByRole('region', { name: 'Role' });
  return within(role).getAllByText(/./, { selector: 'span' }).map((chip) => chip.textContent);
}

describe('ProfilePage', () => {
  it.each<[string[], string, string[]]>([
    [['Admins', 'Staff'], 'owner', ['admin', 'workspace: owner']],
    [['Admins'], 'admin', ['admin']],
    [[], 'staff', ['read_only', 'workspace: staff']],
  ])('groups %j in a workspace as %s show %j', async (groups, workspaceRole, expected) => {
    expect(await chips(groups, workspaceRole)).toEqual(expected);
  });

  it('names the user by the service’s display name', async () => {
    renderInConsole(<ProfilePage />, { path: '/users/profile' });
    expect(await screen.findByRole('heading', { name: 'Olivia O.' })).toBeTruthy();
  });

});
