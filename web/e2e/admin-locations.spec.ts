import { expect, test, type Page } from '@playwright/test';
import { switchToSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn, withFault } from './support/standIn';

interface StoredLocation {
  id: string;
  name: string;
  address_line1: string | null;
  state: string | null;
  is_primary: boolean;
  archived_at: string | null;
}

const TEXTS = {
  en: {
    add: 'Add location',
    name: 'Name',
    street: 'Street address',
    save: 'Save location',
    nameRequired: 'Give the location a name.',
    added: (name: string) => `${name} was added.`,
    active: 'Active locations',
    archivedList: 'Archived',
    edit: (name: string) => `Edit ${name}`,
    primary: (name: string) => `Make ${name} the primary location`,
    archive: (name: string) => `Archive ${name}`,
    restore: (name: string) => `Restore ${name}`,
    general: 'We couldn’t save that change. Please try again.',
  },
  es: {
    add: 'Agregar ubicación',
    name: 'Nombre',
    street: 'Dirección',
    save: 'Guardar ubicación',
    nameRequired: 'Ponle un nombre a la ubicación.',
    added: (name: string) => `Se agregó ${name}.`,
    active: 'Ubicaciones activas',
    archivedList: 'Archivadas',
    edit: (name: string) => `Editar ${name}`,
    primary: (name: string) => `Hacer de ${name} la ubicación principal`,
    archive: (name: string) => `Archivar ${name}`,
    restore: (name: string) => `Restaurar ${name}`,
    general: 'No pudimos guardar ese cambio. Inténtalo de nuevo.',
  },
} as const;

const notice = (page: Page) => page.locator('.adm-notice');

/** A new owner's locations page holding Main (the primary), Keystone and the `more` named; what the service keeps. */
async function openLocations(page: Page, more: string[] = []) {
  const owner = await newWorkspaceOwner('locations');
  await owner.api('POST', '/api/v1/locations', { name: 'Main' });
  const keystone = (await owner.api('POST', '/api/v1/locations', { name: 'Keystone', state: 'Pennsylvania', address_line1: '5 Market St' })) as StoredLocation;
  for (const name of more) await owner.api('POST', '/api/v1/locations', { name });
  const stored = async () => (await owner.api('GET', '/api/v1/locations?include_archived=true')) as StoredLocation[];

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/admin/locations');
  await expect(page.getByRole('list', { name: TEXTS.en.active }).getByRole('listitem')).toHaveCount(2 + more.length);
  return { owner, keystone, stored };
}

test('an owner adds and edits locations, in English and Spanish', async ({ page }) => {
  const texts = TEXTS.en;
  const { keystone, stored } = await openLocations(page);
  const active = page.getByRole('list', { name: texts.active });

  await page.getByRole('button', { name: texts.add }).click();
  await page.getByLabel(texts.name).fill('   ');
  await page.getByRole('button', { name: texts.save }).click();
  await expect(notice(page)).toHaveText(texts.nameRequired);
  await page.getByLabel(texts.name).fill(' North ');
  await page.getByRole('button', { name: texts.save }).click();
  await expect(notice(page)).toHaveText(texts.added('North'));
  await expect(active.getByRole('listitem')).toHaveCount(3);
  expect((await stored()).map((location) => location.name)).toContain('North');

  await page.getByRole('button', { name: texts.edit('Keystone') }).click();
  await expect(page.getByLabel(texts.name)).toHaveValue('Keystone');
  await page.getByLabel(texts.street).fill('');
  await page.getByRole('button', { name: texts.save }).click();
  await expect(page.getByLabel(texts.name)).toBeHidden();
  await expect.poll(async () => (await stored()).find((location) => location.id === keystone.id)).toMatchObject({ state: 'PA', address_line1: null });

  const es = TEXTS.es;
  await switchToSpanish(page);
  const activeEs = page.getByRole('list', { name: es.active });
  await expect(activeEs.getByRole('listitem')).toHaveCount(3);
  await page.getByRole('button', { name: es.add }).click();
  await page.getByLabel(es.name).fill('   ');
  await page.getByRole('button', { name: es.save }).click();
  await expect(notice(page)).toHaveText(es.nameRequired);
  await page.getByLabel(es.name).fill('South');
  await page.getByRole('button', { name: es.save }).click();
  await expect(notice(page)).toHaveText(es.added('South'));
  await page.getByRole('button', { name: es.edit('South') }).click();
  await expect(page.getByLabel(es.name)).toHaveValue('South');
  await expect(page.getByLabel(es.street)).toHaveValue('');
  await page.getByRole('button', { name: es.save }).click();
  await expect(page.getByLabel(es.name)).toBeHidden();
  await expect(activeEs.getByRole('listitem')).toHaveCount(4);
});

test('an owner moves the primary, archives and restores locations, and a refused archive says why, in English and Spanish', async ({ page }) => {
  const texts = TEXTS.en;
  const { owner, stored } = await openLocations(page, ['North']);
  const active = page.getByRole('list', { name: texts.active });

  await page.getByRole('button', { name: texts.primary('Keystone') }).click();
  await expect.poll(async () => (await stored()).filter((location) => location.is_primary).map((location) => location.name)).toEqual(['Keystone']);
  await expect(page.getByRole('button', { name: texts.archive('Keystone') })).toHaveCount(0);

  await page.getByRole('button', { name: texts.archive('Main') }).click();
  await expect(page.getByRole('list', { name: texts.archivedList }).getByRole('listitem')).toHaveText([/Main/]);
  await page.getByRole('button', { name: texts.restore('Main') }).click();
  await expect(page.getByRole('list', { name: texts.archivedList })).toHaveCount(0);
  expect((await stored()).every((location) => location.archived_at === null)).toBe(true);

  const north = (await stored()).find((location) => location.name === 'North')!;
  const archivePath = `/api/v1/locations/${north.id}/archive`;
  await withFault({ path: archivePath, workspace: owner.workspaceId, method: 'POST', status: 409, times: 1 }, async () => {
    await page.getByRole('button', { name: texts.archive('North') }).click();
    await expect(notice(page)).toHaveText('Injected failure.');
  });
  await withFault({ path: archivePath, workspace: owner.workspaceId, method: 'POST', status: 500, times: 1 }, async () => {
    await page.getByRole('button', { name: texts.archive('North') }).click();
    await expect(notice(page)).toHaveText(texts.general);
  });
  await expect(active.getByRole('listitem')).toHaveCount(3);

  const es = TEXTS.es;
  await switchToSpanish(page);
  const activeEs = page.getByRole('list', { name: es.active });
  await expect(activeEs.getByRole('listitem')).toHaveCount(3);
  await expect(page.getByRole('button', { name: es.primary('North') })).toBeVisible();
  await page.getByRole('button', { name: es.archive('Main') }).click();
  await expect(page.getByRole('list', { name: es.archivedList }).getByRole('listitem')).toHaveText([/Main/]);
  await page.getByRole('button', { name: es.restore('Main') }).click();
  await expect(page.getByRole('list', { name: es.archivedList })).toHaveCount(0);
  await withFault({ path: archivePath, workspace: owner.workspaceId, method: 'POST', status: 500, times: 1 }, async () => {
    await page.getByRole('button', { name: es.archive('North') }).click();
    await expect(notice(page)).toHaveText(es.general);
  });
  await expect(activeEs.getByRole('listitem')).toHaveCount(3);
});
