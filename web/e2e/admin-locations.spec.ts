import { expect, test, type Page } from '@playwright/test';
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
    added: 'North was added.',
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
    added: 'Se agregó North.',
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

for (const language of ['en', 'es'] as const) {
  test(`an owner adds, edits, moves the primary, archives and restores locations (${language})`, async ({ page }) => {
    const texts = TEXTS[language];
    const owner = await newWorkspaceOwner('locations');
    await owner.api('POST', '/api/v1/locations', { name: 'Main' });
    const keystone = (await owner.api('POST', '/api/v1/locations', { name: 'Keystone', state: 'Pennsylvania', address_line1: '5 Market St' })) as StoredLocation;
    const stored = async () => (await owner.api('GET', '/api/v1/locations?include_archived=true')) as StoredLocation[];

    await signIn(page, owner.username);
    await expect(page).toHaveURL(/\/dashboard$/);
    if (language === 'es') await page.getByRole('button', { name: 'Cambiar a español' }).click();
    await page.goto('/admin/locations');
    const active = page.getByRole('list', { name: texts.active });
    await expect(active.getByRole('listitem')).toHaveCount(2);

    await page.getByRole('button', { name: texts.add }).click();
    await page.getByLabel(texts.name).fill('   ');
    await page.getByRole('button', { name: texts.save }).click();
    await expect(notice(page)).toHaveText(texts.nameRequired);
    await page.getByLabel(texts.name).fill(' North ');
    await page.getByRole('button', { name: texts.save }).click();
    await expect(notice(page)).toHaveText(texts.added);
    await expect(active.getByRole('listitem')).toHaveCount(3);
    expect((await stored()).map((location) => location.name)).toContain('North');

    await page.getByRole('button', { name: texts.edit('Keystone') }).click();
    await expect(page.getByLabel(texts.name)).toHaveValue('Keystone');
    await page.getByLabel(texts.street).fill('');
    await page.getByRole('button', { name: texts.save }).click();
    await expect(page.getByLabel(texts.name)).toBeHidden();
    await expect.poll(async () => (await stored()).find((location) => location.id === keystone.id)).toMatchObject({ state: 'PA', address_line1: null });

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
  });
}
