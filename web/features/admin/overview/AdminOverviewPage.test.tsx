import { screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { renderInConsole } from '../testing/renderInConsole';
import { AdminOverviewPage } from './AdminOverviewPage';

const roster = vi.hoisted(() => ({ members: [] as unknown[], invitations: [] as unknown[] }));
vi.mock('../../../core/api/apiMethods', () => ({
  apiGet: async (path: string) => (path.endsWith('/members') ? roster.members : roster.invitations),
}));

const members = (count: number) => Array.from({ length: count }, (_, i) => ({ user_id: `u${i}`, role: i === 0 ? 'owner' : 'staff', display_name: `Person ${i}` }));
const invitation = (email: string) => ({ id: email, email, role: 'staff', status: 'pending' });

beforeEach(() => {
  roster.members = [];
  roster.invitations = [];
});

async function team() {
  renderInConsole(<AdminOverviewPage />, { path: '/admin/overview' });
  return screen.findByRole('link', { name: /Manage members|View all/ });
}

describe('AdminOverviewPage', () => {
  it.each([
    ['six people', 5, ['a@example.com'], 6, 'Manage members'],
    ['seven people', 6, ['a@example.com'], 6, 'View all 7 people'],
    ['invitations after six members', 7, ['a@example.com', 'b@example.com'], 6, 'View all 9 people'],
  ])('%s: previews %i and reads %s', async (_, memberCount, emails, shown, footer) => {
    roster.members = members(memberCount as number);
    roster.invitations = (emails as string[]).map(invitation);
    expect((await team()).textContent).toBe(footer);
    const preview = within(screen.getByRole('list', { name: 'Team' })).getAllByRole('listitem');
    expect(preview).toHaveLength(shown as number);
    expect(preview.some((row) => row.textContent?.includes('Pending'))).toBe((memberCount as number) < 6);
    expect(screen.getByText('Pending invitations').parentElement?.querySelector('strong')?.textContent).toBe(String(emails.length));
  });

  it('shows a workspace of its owner alone, previewed by e-mail or id when nameless', async () => {
    roster.members = [{ user_id: 'u-owner', role: 'owner', email: 'owner@shop.example' }];
    await team();
    expect(screen.getByText('Active members').parentElement?.textContent).toContain('1 owner');
    const rows = within(screen.getByRole('list', { name: 'Team' })).getAllByRole('listitem');
    expect(rows).toHaveLength(1);
    expect(rows[0].querySelector('strong')?.textContent).toBe('owner@shop.example');
    expect(rows[0].querySelector('small')).toBeNull();
    expect(screen.getByRole('heading', { level: 1, name: 'Harbor Goods' })).toBeTruthy();
  });
});
