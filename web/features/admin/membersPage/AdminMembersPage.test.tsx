import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { HARBOR, consoleUser, renderInConsole } from '../testing/renderInConsole';
import { AdminMembersPage } from './AdminMembersPage';

const api = vi.hoisted(() => ({
  roster: { members: [] as unknown[], invitations: [] as unknown[] },
  apiGet: vi.fn(),
  apiPost: vi.fn(),
  apiPut: vi.fn(),
  apiDelete: vi.fn(),
}));
vi.mock('../../../core/api/apiMethods', () => ({
  apiGet: api.apiGet,
  apiPost: api.apiPost,
  apiPut: api.apiPut,
  apiDelete: api.apiDelete,
}));

const olivia = { user_id: 'u-olivia', role: 'owner', email: 'Olivia@Shop.example ', display_name: 'Olivia Owner' };
const adam = { user_id: 'u-adam', role: 'admin', email: 'adam@shop.example', display_name: 'Adam Admin' };
const bob = { id: 'i-bob', email: 'bob@example.com', role: 'staff', status: 'pending' };

beforeEach(() => {
  api.roster = { members: [olivia, adam], invitations: [bob] };
  api.apiGet.mockReset().mockImplementation(async (path: string) => (path.endsWith('/members') ? api.roster.members : api.roster.invitations));
  for (const call of [api.apiPost, api.apiPut, api.apiDelete]) call.mockReset().mockResolvedValue(undefined);
});

async function openPage(user = consoleUser()) {
  renderInConsole(<AdminMembersPage />, { user, path: '/admin/members' });
  return screen.findByRole('list', { name: 'Workspace members' });
}

const reads = () => api.apiGet.mock.calls.length;

describe('AdminMembersPage', () => {
  it('lists the members, then the invitations, counting only the members', async () => {
    const list = await openPage();
    const rows = within(list).getAllByRole('listitem');
    expect(rows.map((row) => row.querySelector('strong')?.textContent)).toEqual(['Olivia Owner', 'Adam Admin', 'bob@example.com']);
    expect(rows[2].querySelector('[data-status]')?.getAttribute('data-status')).toBe('pending');
    expect(screen.getByText('2 members')).toBeTruthy();
    expect(within(rows[2]).queryByRole('combobox')).toBeNull();
    expect(within(rows[2]).getByRole('button', { name: 'Revoke invitation for bob@example.com' })).toBeTruthy();
  });

  it('sends an invitation trimmed, and refuses an address with a blank inside without a request', async () => {
    await openPage();
    const email = screen.getByLabelText('Email');
    await userEvent.type(email, 'bob @example.com');
    await userEvent.click(screen.getByRole('button', { name: 'Send invite' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Enter a valid email address.');
    expect(email.getAttribute('aria-invalid')).toBe('true');
    expect(api.apiPost).not.toHaveBeenCalled();

    await userEvent.clear(email);
    expect(screen.queryByRole('alert')).toBeNull();
    await userEvent.type(email, '  carla@example.com ');
    await userEvent.selectOptions(screen.getByLabelText('Role', { selector: 'select:not([aria-label])' }), 'accountant');
    await userEvent.click(screen.getByRole('button', { name: 'Send invite' }));
    await waitFor(() => expect(api.apiPost).toHaveBeenCalledWith(`/api/v1/workspaces/${HARBOR.id}/invitations`, { email: 'carla@example.com', role: 'accountant' }));
    expect((await screen.findByRole('status', { name: '' })).textContent).toBe('Invitation sent.');
  });

  it.each([
    ['a refusal by role', new APIClientError('No.', 403, 'forbidden'), 'You don’t have permission to perform this action.'],
    ['a conflict', new APIClientError('That address already has a pending invitation.', 409, 'invitation_pending'), 'We couldn’t send the invitation. Please try again.'],
  ])('words %s of an invitation by the page, never by the service', async (_, failure, text) => {
    api.apiPost.mockRejectedValue(failure);
    await openPage();
    await userEvent.type(screen.getByLabelText('Email'), 'carla@example.com');
    await userEvent.click(screen.getByRole('button', { name: 'Send invite' }));
    expect((await screen.findByRole('alert')).textContent).toBe(text);
  });

  it('refuses the sole owner’s own demotion and removal before sending anything', async () => {
    await openPage();
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Role for Olivia Owner' }), 'admin');
    expect((await screen.findByRole('alert')).textContent).toBe('You can’t change your role because you are the only owner. Assign another owner first.');
    await userEvent.click(screen.getByRole('button', { name: 'Remove Olivia Owner' }));
    expect(screen.getByRole('alert').textContent).toBe('You can’t remove yourself because you are the only owner. Assign another owner first.');
    expect(screen.queryByRole('alertdialog')).toBeNull();
    expect(api.apiPut).not.toHaveBeenCalled();
  });

  it('sends the same change once a second member is an owner', async () => {
    api.roster.members = [olivia, { ...adam, role: 'owner' }];
    await openPage();
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Role for Olivia Owner' }), 'admin');
    await waitFor(() => expect(api.apiPut).toHaveBeenCalledWith('/api/v1/users/u-olivia/memberships', { role: 'admin' }));
  });

  it('checks no row when the signed-in e-mail matches no member', async () => {
    await openPage(consoleUser({ email: '' }));
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Role for Olivia Owner' }), 'staff');
    await waitFor(() => expect(api.apiPut).toHaveBeenCalledWith('/api/v1/users/u-olivia/memberships', { role: 'staff' }));
  });

  it('shows the service’s last-owner refusal of a removal and gives the focus back to Remove', async () => {
    api.apiDelete.mockRejectedValue(new APIClientError('A workspace needs an owner.', 409, 'last_owner'));
    await openPage(consoleUser({ email: 'adam@shop.example' }));
    const remove = screen.getByRole('button', { name: 'Remove Olivia Owner' });
    await userEvent.click(remove);
    const dialog = screen.getByRole('alertdialog', { name: 'Remove member' });
    expect(dialog.textContent).toContain('Remove Olivia Owner from this workspace? They will lose access.');
    const before = reads();
    await userEvent.click(within(dialog).getByRole('button', { name: 'Remove' }));
    expect((await screen.findByRole('alert')).textContent).toBe('A workspace needs at least one owner. Make another member an owner first.');
    expect(screen.queryByRole('alertdialog')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Remove Olivia Owner' })));
    expect(reads()).toBe(before);
  });

  it.each([
    ['remove', 'Remove Adam Admin', 'Remove member'],
    ['revoke', 'Revoke invitation for bob@example.com', 'Revoke invitation'],
  ])('cancelling the %s dialog gives the focus back to its button', async (_, button, title) => {
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: button }));
    const dialog = screen.getByRole('alertdialog', { name: title });
    await userEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }));
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('button', { name: button })));
    expect(api.apiDelete).not.toHaveBeenCalled();
  });

  it('says a revoked or accepted invitation is no longer pending, and reads nothing again', async () => {
    api.apiDelete.mockRejectedValue(new APIClientError('This invitation is no longer pending.', 409, 'invitation_not_pending'));
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: 'Revoke invitation for bob@example.com' }));
    const before = reads();
    await userEvent.click(within(screen.getByRole('alertdialog')).getByRole('button', { name: 'Revoke' }));
    expect(api.apiDelete).toHaveBeenCalledWith(`/api/v1/workspaces/${HARBOR.id}/invitations/i-bob`);
    expect((await screen.findByRole('alert')).textContent).toBe('This invitation is no longer pending. Refresh to see its current status.');
    expect(reads()).toBe(before);
  });

  it('reloads the roster after a removal', async () => {
    await openPage();
    await userEvent.click(screen.getByRole('button', { name: 'Remove Adam Admin' }));
    api.roster.members = [olivia];
    await act(async () => userEvent.click(within(screen.getByRole('alertdialog')).getByRole('button', { name: 'Remove' })));
    expect(api.apiDelete).toHaveBeenCalledWith('/api/v1/users/u-adam/memberships');
    await waitFor(() => expect(screen.queryByText('Adam Admin')).toBeNull());
    expect(await screen.findByText('1 member')).toBeTruthy();
  });
});
