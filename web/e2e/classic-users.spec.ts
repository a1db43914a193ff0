import { expect, test, type Page } from '@playwright/test';
import { newAccount, newWorkspaceOwner } from './support/newAccount';
import { control, joinGroup, signIn, signOutFromLauncher, withFault } from './support/standIn';

interface RosterEntry {
  user_id: string;
  username: string;
  role: string;
}

async function addMember(workspaceId: string, username: string, role: string) {
  await control('POST', 'members', { workspace_id: workspaceId, username, role });
}

const toast = (page: Page, text: string) => page.getByLabel('Notifications').getByText(text);

test('a member outside the administrators is sent to their profile, which shows their roles and survives a failing /users/me', async ({ page }) => {
  const owner = await newWorkspaceOwner('usersowner');
  const staff = await newAccount('staffer');
  await addMember(owner.workspaceId, staff, 'staff');
  await signIn(page, staff);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/users');
  await expect(page).toHaveURL(/\/users\/profile$/);
  await expect(page.getByRole('heading', { name: 'My Profile' })).toBeVisible();
  const role = page.getByRole('region', { name: 'Role' });
  await expect(role.locator('span')).toHaveText(['read_only', 'workspace: staff']);

  await joinGroup(staff, 'Admins');
  await withFault({ path: '/api/v1/users/me', workspace: owner.workspaceId, status: 500, times: 10 }, async () => {
    // A fresh sign-in, so the token names the new group.
    await page.goto('/dashboard');
    await signOutFromLauncher(page);
    await signIn(page, staff);
    await expect(page).toHaveURL(/\/dashboard$/);
    await page.goto('/users/profile');
    await expect(page.getByRole('heading', { level: 2, name: staff })).toBeVisible();
  });
  await expect(role.locator('span')).toHaveText(['admin', 'workspace: staff']);
});

test('an owner manages the workspace’s users on the older page', async ({ page }) => {
  const owner = await newWorkspaceOwner('usersadmin');
  const [kept, removed, deleted] = await Promise.all(['keptuser', 'removeduser', 'deleteduser'].map((prefix) => newAccount(prefix)));
  for (const username of [kept, removed, deleted]) await addMember(owner.workspaceId, username, 'staff');
  const roster = (await owner.api('GET', `/api/v1/workspaces/${owner.workspaceId}/members`)) as RosterEntry[];
  const idOf = (username: string) => roster.find((entry) => entry.username === username)!.user_id;

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/users');
  await expect(page.getByRole('heading', { name: 'User Management' })).toBeVisible();
  const cards = page.getByRole('list', { name: 'Workspace members' }).getByRole('listitem');
  await expect(cards).toHaveCount(4);
  await page.getByLabel('Search').fill('OWN');
  await expect(cards).toHaveCount(1);
  await page.getByLabel('Search').fill('');

  await page.getByText(idOf(kept)).click();
  await expect(page.getByRole('heading', { name: kept })).toBeVisible();
  const badge = page.getByRole('heading', { name: kept }).locator('xpath=../following-sibling::span');
  await expect(badge).toHaveText('Staff');
  await page.getByLabel('Role in this workspace').selectOption('accountant');
  await expect(toast(page, `Role for "${kept}" set to Accountant`)).toBeVisible();
  // The answer is the membership itself, so the page shows the role it now holds.
  await expect(badge).toHaveText('Accountant');
  await expect(page.getByLabel('Role in this workspace')).toHaveValue('accountant');
  await page.getByRole('button', { name: 'Back to Users' }).click();

  await page.getByText(idOf(removed)).click();
  await page.getByRole('button', { name: 'Remove From Workspace' }).click();
  const removal = page.getByRole('alertdialog', { name: 'Remove From Workspace' });
  await expect(removal).toContainText(`remove "${removed}" from this workspace? Their account is not deleted.`);
  await removal.getByRole('button', { name: 'Remove' }).click();
  await expect(toast(page, `Removed "${removed}" from this workspace`)).toBeVisible();
  await expect(cards).toHaveCount(3);

  await page.getByText(idOf(deleted)).click();
  await withFault({ path: `/api/v1/users/${idOf(deleted)}`, workspace: owner.workspaceId, method: 'DELETE', status: 404, times: 4 }, async () => {
    await page.getByRole('button', { name: 'Delete User' }).click();
    await page.getByRole('alertdialog', { name: 'Delete User' }).getByRole('button', { name: 'Delete' }).click();
    await expect(toast(page, 'User not found')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'User Management' })).toBeVisible();
  });
  await page.getByText(idOf(deleted)).click();
  await page.getByRole('button', { name: 'Delete User' }).click();
  await page.getByRole('alertdialog', { name: 'Delete User' }).getByRole('button', { name: 'Delete' }).click();
  await expect(toast(page, `User "${deleted}" deleted successfully`)).toBeVisible();
  await expect(cards).toHaveCount(2);

  await page.getByRole('button', { name: 'Add New User' }).click();
  await page.getByLabel('Username').fill(kept);
  await page.getByLabel('Email').fill(`fresh.${kept}@shop.example`);
  await page.getByRole('button', { name: 'Create User' }).click();
  await expect(page.getByText('That username is already taken.')).toBeVisible();
  const fresh = `fresh${Date.now().toString(36)}`;
  await page.getByLabel('Username').fill(fresh);
  await page.getByRole('button', { name: 'Create User' }).click();
  await expect(toast(page, `User "${fresh}" created successfully`)).toBeVisible();
  await expect(cards).toHaveCount(3);
  const after = (await owner.api('GET', `/api/v1/workspaces/${owner.workspaceId}/members`)) as RosterEntry[];
  expect(after.map((entry) => [entry.username, entry.role]).sort()).toEqual(
    [
      [owner.username, 'owner'],
      [kept, 'accountant'],
      [fresh, 'staff'],
    ].sort(),
  );
});
