import { expect, test, type Page, type Request } from '@playwright/test';
import { switchToSpanish } from './support/language';
import { newAccount, newWorkspaceOwner } from './support/newAccount';
import { control, joinGroup, signIn } from './support/standIn';

type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const TEXTS = {
  en: { admin: 'Administration', openNav: 'Open navigation', account: 'Account menu', people: 'View all 7 people', members: 'Members', team: 'Team', oneOwner: '1 owner' },
  es: { admin: 'Administración', openNav: 'Abrir la navegación', account: 'Menú de la cuenta', people: 'Ver a las 7 personas', members: 'Miembros', team: 'Equipo', oneOwner: '1 propietario' },
} as const;

async function addMember(workspaceId: string, username: string, role: string) {
  await control('POST', 'members', { workspace_id: workspaceId, username, role });
}

async function invite(owner: Owner, email: string, role = 'staff'): Promise<string> {
  const created = (await owner.api('POST', `/api/v1/workspaces/${owner.workspaceId}/invitations`, { email, role })) as { id: string };
  return created.id;
}

/** Signs in and opens the members page of the only (or the named) workspace. */
async function openMembers(page: Page, username: string, workspaceName?: string) {
  await signIn(page, username);
  if (workspaceName) await page.getByRole('dialog', { name: 'Select a workspace' }).getByRole('button', { name: new RegExp(workspaceName) }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/admin/members');
  await expect(page.getByRole('list', { name: 'Workspace members' })).toBeVisible();
}

/** Requests of a kind the page sends while `steps` run. */
async function requestsDuring(page: Page, matches: (request: Request) => boolean, steps: () => Promise<void>): Promise<Request[]> {
  const seen: Request[] = [];
  const onRequest = (request: Request) => {
    if (matches(request)) seen.push(request);
  };
  page.on('request', onRequest);
  await steps();
  page.off('request', onRequest);
  return seen;
}

const row = (page: Page, name: string) => page.getByRole('list', { name: 'Workspace members' }).getByRole('listitem').filter({ hasText: name });
const notice = (page: Page) => page.getByRole('alert');

/** From the launcher to the console's overview of a new workspace with six invitations out. */
async function openOverview(page: Page, owner: Owner, texts: (typeof TEXTS)[keyof typeof TEXTS]) {
  await page.getByRole('button', { name: texts.admin, exact: true }).click();
  await expect(page).toHaveURL(/\/admin\/overview$/);
  await expect(page.getByRole('heading', { level: 1, name: `Shop ${owner.username}` })).toBeVisible();
  const metrics = page.locator('.adm-metric');
  await expect(metrics.nth(0).locator('strong')).toHaveText('1');
  await expect(metrics.nth(0)).toContainText(texts.oneOwner);
  await expect(metrics.nth(1).locator('strong')).toHaveText('6');
  await expect(page.getByRole('list', { name: texts.team }).getByRole('listitem')).toHaveCount(6);
  await expect(page.getByRole('link', { name: texts.people })).toBeVisible();
}

test('an owner opens the console from the launcher and finds the way around, in English and Spanish', async ({ page }) => {
  const texts = TEXTS.en;
  const owner = await newWorkspaceOwner('console');
  for (const n of [1, 2, 3, 4, 5, 6]) await invite(owner, `hire${n}@example.com`);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);

  await openOverview(page, owner, texts);

  // The redirected path never stays in the history.
  await page.goBack();
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/admin/xyz');
  await expect(page).toHaveURL(/\/admin\/overview$/);

  await page.getByRole('button', { name: texts.account }).click();
  await expect(page.getByRole('menu')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('menu')).toBeHidden();

  // Below 900 px the sidebar is a drawer that a navigation link closes.
  await page.setViewportSize({ width: 800, height: 800 });
  const nav = page.getByRole('navigation');
  await expect(nav).not.toBeInViewport();
  await page.getByRole('button', { name: texts.openNav }).click();
  await expect(nav).toBeInViewport();
  await nav.getByRole('link', { name: texts.members }).click();
  await expect(page).toHaveURL(/\/admin\/members$/);
  await expect(nav).not.toBeInViewport();
  await expect(nav.getByRole('link', { name: texts.members })).toHaveAttribute('aria-current', 'page');

  const es = TEXTS.es;
  await switchToSpanish(page);
  await page.getByRole('button', { name: es.openNav }).click();
  await expect(nav).toBeInViewport();
  await nav.getByRole('link', { name: es.members }).click();
  await expect(nav).not.toBeInViewport();
  await expect(nav.getByRole('link', { name: es.members })).toHaveAttribute('aria-current', 'page');
  await page.getByRole('button', { name: es.account }).click();
  await expect(page.getByRole('menu')).toBeVisible();
  await page.keyboard.press('Escape');
  await page.goto('/dashboard');
  await openOverview(page, owner, es);
});


test('an owner invites by a valid email only, and the invitation is pending and mailed', async ({ page }) => {
  const owner = await newWorkspaceOwner('members');
  await openMembers(page, owner.username);

  const email = page.getByLabel('Email');
  const posts = await requestsDuring(page, (request) => request.method() === 'POST' && request.url().includes('/invitations'), async () => {
    await email.fill('bob @example.com');
    await page.getByRole('button', { name: 'Send invite' }).click();
    await expect(notice(page)).toHaveText('Enter a valid email address.');
  });
  expect(posts).toEqual([]);

  await email.fill(' bob@example.com ');
  await page.getByRole('button', { name: 'Send invite' }).click();
  await expect(page.getByRole('status').filter({ hasText: 'Invitation sent.' })).toBeVisible();
  const rows = page.getByRole('list', { name: 'Workspace members' }).getByRole('listitem');
  await expect(rows.last()).toContainText('bob@example.com');
  await expect(rows.last()).toContainText('Pending');
  const outbox = (await control('GET', 'invitation-outbox')) as Array<{ recipient: string; role: string; workspace_id: string }>;
  expect(outbox.filter((mail) => mail.workspace_id === owner.workspaceId)).toEqual([expect.objectContaining({ recipient: 'bob@example.com', role: 'staff' })]);
});

test("an owner changes a teammate's role, and is kept from demoting themself as the sole owner", async ({ page }) => {
  const owner = await newWorkspaceOwner('members');
  const teammate = await newAccount('teammate');
  await addMember(owner.workspaceId, teammate, 'staff');
  await openMembers(page, owner.username);

  await row(page, teammate).getByRole('combobox').selectOption('accountant');
  await expect(row(page, teammate).getByRole('combobox')).toHaveValue('accountant');
  const roster = (await owner.api('GET', `/api/v1/workspaces/${owner.workspaceId}/members`)) as Array<{ username: string; role: string }>;
  expect(roster.find((member) => member.username === teammate)?.role).toBe('accountant');

  const puts = await requestsDuring(page, (request) => request.method() === 'PUT', async () => {
    await row(page, owner.username).getByRole('combobox').selectOption('admin');
    await expect(notice(page)).toHaveText('You can’t change your role because you are the only owner. Assign another owner first.');
  });
  expect(puts).toEqual([]);
});

test('removing the sole owner of another workspace is answered by the service, and the focus returns to Remove', async ({ page }) => {
  const other = await newWorkspaceOwner('soleowner');
  const admin = await newWorkspaceOwner('adminthere');
  await addMember(other.workspaceId, admin.username, 'admin');
  await openMembers(page, admin.username, `Shop ${other.username}`);

  const remove = row(page, other.username).getByRole('button', { name: /^Remove / });
  await remove.click();
  const dialog = page.getByRole('alertdialog', { name: 'Remove member' });
  await dialog.getByRole('button', { name: 'Remove' }).click();
  await expect(notice(page)).toHaveText('A workspace needs at least one owner. Make another member an owner first.');
  await expect(dialog).toBeHidden();
  await expect(remove).toBeFocused();
});

test('revoking an invitation accepted elsewhere says it is no longer pending and reads nothing again', async ({ page }) => {
  const owner = await newWorkspaceOwner('revoker');
  const id = await invite(owner, 'carla@example.com');
  await openMembers(page, owner.username);
  await control('POST', `invitations/${id}/accept`);

  await row(page, 'carla@example.com').getByRole('button', { name: 'Revoke invitation for carla@example.com' }).click();
  const reads = await requestsDuring(page, (request) => request.method() === 'GET' && request.url().includes('/api/v1/workspaces/'), async () => {
    await page.getByRole('alertdialog', { name: 'Revoke invitation' }).getByRole('button', { name: 'Revoke' }).click();
    await expect(notice(page)).toHaveText('This invitation is no longer pending. Refresh to see its current status.');
  });
  expect(reads).toEqual([]);
  await expect(row(page, 'carla@example.com')).toBeVisible();
});

test('a groups-admin who is staff in the workspace is refused every change (es)', async ({ page }) => {
  const owner = await newWorkspaceOwner('staffspace');
  const staff = await newAccount('groupsadmin');
  await addMember(owner.workspaceId, staff, 'staff');
  await joinGroup(staff, 'Admins');
  await invite(owner, 'dana@example.com');
  await signIn(page, staff);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await page.goto('/admin/members');
  const list = page.getByRole('list', { name: 'Miembros del espacio de trabajo' });
  await expect(list).toBeVisible();
  const denied = 'No tienes permiso para realizar esta acción.';
  const ownerRow = list.getByRole('listitem').filter({ hasText: owner.username });

  await page.getByLabel('Correo electrónico').fill('eve@example.com');
  await page.getByRole('button', { name: 'Enviar invitación' }).click();
  await expect(notice(page)).toHaveText(denied);

  await ownerRow.getByRole('combobox').selectOption('staff');
  await expect(notice(page)).toHaveText(denied);

  await ownerRow.getByRole('button', { name: /^Quitar / }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Quitar' }).click();
  await expect(notice(page)).toHaveText(denied);

  await list.getByRole('button', { name: 'Revocar la invitación de dana@example.com' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Revocar' }).click();
  await expect(notice(page)).toHaveText(denied);

  const roster = (await owner.api('GET', `/api/v1/workspaces/${owner.workspaceId}/members`)) as Array<{ username: string; role: string }>;
  expect(roster.map((member) => [member.username, member.role])).toEqual([
    [owner.username, 'owner'],
    [staff, 'staff'],
  ]);
});
