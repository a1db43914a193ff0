import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { HARBOR, renderInConsole } from '../testing/renderInConsole';
import { UserManagementPage } from './UserManagementPage';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiDelete: vi.fn() }));
vi.mock('../../../core/api/apiMethods', () => api);

const MEMBERS = [
  { user_id: 'u-admin-1', role: 'admin' },
  { user_id: 'u-staff', role: 'staff' },
  { user_id: 'x-admlike', role: 'read_only' },
];
const SAM = { id: 'u-staff', username: 'sam.staff', email: 'sam@shop.example', display_name: 'Sam Staff', created_at: '2026-01-05T15:30:00Z' };

let answers: Record<string, () => Promise<unknown>>;
beforeEach(() => {
  answers = {
    [`/api/v1/workspaces/${HARBOR.id}/members`]: async () => MEMBERS,
    '/api/v1/users/u-staff': async () => SAM,
    '/api/v1/users/u-staff/memberships': async () => [{ workspace_id: HARBOR.id, role: 'staff' }],
  };
  api.apiGet.mockReset().mockImplementation((path: string) => (answers[path] ?? (async () => Promise.reject(new APIClientError('Not found.', 404))))());
  for (const call of [api.apiPost, api.apiPut, api.apiDelete]) call.mockReset().mockResolvedValue(undefined);
});

const cards = () => screen.getAllByRole('button').filter((element) => element.tagName === 'DIV');

async function openPage() {
  renderInConsole(<UserManagementPage />, { path: '/users' });
  await screen.findByText('u-staff');
}

async function openSam() {
  await openPage();
  await userEvent.click(screen.getByText('u-staff'));
  await screen.findByRole('heading', { name: 'Sam Staff' });
}

describe('UserManagementPage', () => {
  it.each([
    ['', 3],
    ['ADM', 2],
    ['staff', 1],
    ['nobody', 0],
  ])('the search %j shows %i members', async (text, count) => {
    await openPage();
    if (text) await userEvent.type(screen.getByLabelText('Search'), text);
    expect(text === 'nobody' ? screen.getByText('No members found') : cards()).toBeTruthy();
    if (count) expect(cards()).toHaveLength(count);
  });

  it('shows "No members found" for an envelope answer', async () => {
    answers[`/api/v1/workspaces/${HARBOR.id}/members`] = async () => ({ items: MEMBERS });
    renderInConsole(<UserManagementPage />, { path: '/users' });
    expect(await screen.findByText('No members found')).toBeTruthy();
  });

  it('changes a role with its toast and puts the new role on the card', async () => {
    api.apiPut.mockResolvedValue({ workspace_id: HARBOR.id, role: 'accountant' });
    await openSam();
    await userEvent.selectOptions(screen.getByLabelText('Role in this workspace'), 'accountant');
    expect(api.apiPut).toHaveBeenCalledWith('/api/v1/users/u-staff/memberships', { role: 'accountant' });
    expect((await screen.findByRole('alert')).textContent).toContain('Role for "sam.staff" set to Accountant');
    await userEvent.click(screen.getByRole('button', { name: 'Back to Users' }));
    expect(within(cards()[1]).getByText('Accountant')).toBeTruthy();
  });

  it('opens a user whose memberships fail with the role of the list, and offers no empty option then', async () => {
    answers['/api/v1/users/u-staff/memberships'] = async () => Promise.reject(new APIClientError('Service unavailable', 503));
    await openSam();
    const select = screen.getByLabelText('Role in this workspace') as HTMLSelectElement;
    expect(select.value).toBe('staff');
    expect([...select.options].map((option) => option.value)).not.toContain('');
  });

  it('says a user deleted meanwhile is not found and returns to the reloaded list', async () => {
    api.apiDelete.mockRejectedValue(new APIClientError('No such user.', 404));
    await openSam();
    await userEvent.click(screen.getByRole('button', { name: 'Delete User' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Delete User' });
    expect(dialog.textContent).toContain('permanently delete "sam.staff"? This action cannot be undone and removes all of their workspace memberships.');
    const reads = api.apiGet.mock.calls.length;
    await userEvent.click(within(dialog).getByRole('button', { name: 'Delete' }));
    expect(api.apiDelete).toHaveBeenCalledWith('/api/v1/users/u-staff');
    expect((await screen.findByRole('alert')).textContent).toContain('User not found');
    await screen.findByText('u-staff');
    expect(api.apiGet.mock.calls.length).toBeGreaterThan(reads);
  });

  it('shows a 409 under the username field, cleared by typing, and creates on success', async () => {
    api.apiPost.mockRejectedValueOnce(new APIClientError('That username is already taken.', 409, 'username_taken'));
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: 'Add New User' }));
    await userEvent.type(screen.getByLabelText('Username'), ' nora ');
    await userEvent.type(screen.getByLabelText('Email'), 'nora@shop.example');
    await userEvent.click(screen.getByRole('button', { name: 'Create User' }));
    expect(await screen.findByText('That username is already taken.')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
    await userEvent.type(screen.getByLabelText('Username'), 'h');
    expect(screen.queryByText('That username is already taken.')).toBeNull();
    await userEvent.clear(screen.getByLabelText('Username'));
    await userEvent.type(screen.getByLabelText('Username'), 'norah');
    await userEvent.click(screen.getByRole('button', { name: 'Create User' }));
    await waitFor(() => expect(api.apiPost).toHaveBeenLastCalledWith('/api/v1/users', { username: 'norah', email: 'nora@shop.example', role: 'staff' }));
    expect((await screen.findByRole('alert')).textContent).toContain('User "norah" created successfully');
    expect(await screen.findByRole('heading', { name: 'User Management' })).toBeTruthy();
  });
});
