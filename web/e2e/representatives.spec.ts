import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { newClassicWorkspace } from './support/classicWorkspace';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The representatives section: reads of Harbor Goods' sample team, writes in a workspace of its own.
type Language = 'en' | 'es';

test.describe.configure({ mode: 'serial' });
test.use({ viewport: { width: 1280, height: 800 } });

const TEXTS = {
  en: { nav: 'Main', section: 'Representatives', all: /^All/, active: /^Active/, period: 'Period', year: 'This year', close: 'Close details' },
  es: { nav: 'Principal', section: 'Representantes', all: /^Todos/, active: /^Activo/, period: 'Periodo', year: 'Este año', close: 'Cerrar detalles' },
};

async function openTeam(page: Page, username: string, language: Language = 'en', theme: 'light' | 'dark' = 'light') {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate(([lang, chosen]) => {
    localStorage.setItem('qmh_lang', lang);
    localStorage.setItem('qmh_theme', chosen);
  }, [language, theme] as const);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: TEXTS[language].nav }).getByRole('button', { name: TEXTS[language].section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: TEXTS[language].section })).toBeVisible();
  await expect(page.locator('.rep-table tbody tr').first()).toBeVisible();
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path, animations: 'disabled' });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

const row = (page: Page, name: string) => page.locator('.rep-table tbody tr').filter({ hasText: name });

for (const language of ['en', 'es'] as const) {
  test(`the Active tab hides the inactive representative, the period changes the figures, a row opens its drawer (${language})`, async ({ page }, testInfo) => {
    const texts = TEXTS[language];
    await openTeam(page, 'olivia.owner', language);
    await expect(row(page, 'Grace Holm')).toBeVisible();
    await expect(row(page, 'Wendy Cole')).toHaveCount(0);
    await page.getByRole('tab', { name: texts.all }).click();
    await expect(row(page, 'Wendy Cole')).toBeVisible();
    await page.getByRole('combobox', { name: texts.period }).selectOption('year');
    await expect(page.getByRole('article').first()).toContainText(texts.year.toLowerCase());
    await shoot(page, testInfo, `representatives-${language}-light`);
    await row(page, 'Theo Marsh').click();
    const drawer = page.getByRole('dialog', { name: 'Theo Marsh' });
    await expect(drawer).toBeVisible();
    await shoot(page, testInfo, `representative-drawer-${language}-light`);
    await drawer.getByRole('button', { name: texts.close }).click();
    await expect(drawer).toBeHidden();
  });

  test(`the section in the dark theme (${language})`, async ({ page }, testInfo) => {
    await openTeam(page, 'olivia.owner', language, 'dark');
    await shoot(page, testInfo, `representatives-${language}-dark`);
    await row(page, 'Grace Holm').getByRole('button', { name: language === 'en' ? 'View' : 'Ver' }).click();
    await expect(page.getByRole('dialog', { name: 'Grace Holm' })).toBeVisible();
    await shoot(page, testInfo, `representative-drawer-${language}-dark`);
  });
}

test('a staff member’s new representative starts at 0 and 0, locked, with the hint', async ({ page }) => {
  await openTeam(page, 'sam.staff');
  await page.getByRole('button', { name: 'New representative' }).click();
  const form = page.getByRole('dialog', { name: 'New representative' });
  await expect(form.getByLabel('Commission (% of collected)')).toHaveValue('0');
  await expect(form.getByLabel('Commission (% of collected)')).toBeDisabled();
  await expect(form.getByLabel('Monthly sales target (USD)')).toBeDisabled();
  await expect(form.getByText('Only an owner or admin can set the target and commission.')).toBeVisible();
  await form.getByRole('button', { name: 'Cancel' }).click();
  await expect(form).toBeHidden();
});

test('an owner adds, is told of a used e-mail, deactivates, reactivates and deletes a representative', async ({ page }) => {
  const owner = await newWorkspaceOwner('reps');
  await owner.api('POST', '/api/v1/representatives', { name: 'Ana Ruiz', email: 'ana@team.example', commission_rate: 2, monthly_target: 5000 });
  await openTeam(page, owner.username);

  await page.getByRole('button', { name: 'New representative' }).click();
  let form = page.getByRole('dialog', { name: 'New representative' });
  await expect(form.getByLabel('Commission (% of collected)')).toHaveValue('3');
  await expect(form.getByLabel('Monthly sales target (USD)')).toHaveValue('15000');
  await form.getByLabel('Full name').fill('Bruno Díaz');
  await form.getByLabel('Email').fill('ANA@team.example');
  await form.getByRole('button', { name: 'Create representative' }).click();
  await expect(form.getByText('Another representative already uses this email.')).toBeVisible();
  await form.getByLabel('Email').fill('bruno@team.example');
  await form.getByRole('button', { name: 'Create representative' }).click();
  await expect(form).toBeHidden();
  await expect(page.locator('.qmh-toast')).toHaveText('Added Bruno Díaz to the sales team.');
  const saved = (await owner.api('GET', '/api/v1/representatives')) as Array<{ name: string; commission_rate: number; monthly_target: number }>;
  expect(saved.find((r) => r.name === 'Bruno Díaz')).toMatchObject({ commission_rate: 3, monthly_target: 15000 });

  await row(page, 'Ana Ruiz').getByRole('button', { name: 'Edit Ana Ruiz' }).click();
  form = page.getByRole('dialog', { name: 'Edit Ana Ruiz' });
  await form.getByLabel('Commission (% of collected)').fill('4');
  await expect(form.getByText('Applies from this month on; past months keep the rate they had.')).toBeVisible();
  await form.getByRole('button', { name: 'Save changes' }).click();
  await expect(form).toBeHidden();

  await row(page, 'Bruno Díaz').click();
  const drawer = page.getByRole('dialog', { name: 'Bruno Díaz' });
  await drawer.getByRole('button', { name: 'Deactivate' }).click();
  await expect(page.locator('.qmh-toast')).toHaveText('Bruno Díaz is now inactive.');
  await drawer.getByRole('button', { name: 'Reactivate' }).click();
  await expect(page.locator('.qmh-toast')).toHaveText('Bruno Díaz is now active.');
  await drawer.getByRole('button', { name: 'Delete representative' }).click();
  await expect(drawer.getByText('Delete Bruno Díaz? This can’t be undone.')).toBeVisible();
  await drawer.getByRole('button', { name: 'Delete', exact: true }).click();
  await expect(page.locator('.qmh-toast')).toHaveText('Deleted Bruno Díaz.');
  await expect(row(page, 'Bruno Díaz')).toHaveCount(0);
});

test('the older page asks once after typing stops, sends no e-mail when empty, and counts one representative', async ({ page }) => {
  const owner = await newClassicWorkspace('classic-reps');
  const searches: URL[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (request.method() === 'GET' && url.pathname === '/api/v1/representatives') searches.push(url);
  });
  const posts: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/api/v1/representatives') posts.push(request.postDataJSON());
  });
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/representatives');
  await expect(page.getByRole('heading', { level: 1, name: 'Representatives' })).toBeVisible();
  await expect(page.getByText('No representatives saved yet')).toBeVisible();

  await page.getByRole('button', { name: 'Add Representative' }).click();
  await page.getByPlaceholder('Representative name').fill('  Ana Ruiz ');
  await page.getByRole('button', { name: 'Save Representative' }).click();
  await expect(page.getByText('Representative created successfully')).toBeVisible();
  await expect(page.getByText('1 representative', { exact: true })).toBeVisible();
  expect(posts).toEqual([{ name: 'Ana Ruiz' }]);

  const before = searches.length;
  await page.getByRole('searchbox', { name: 'Search representatives by name' }).pressSequentially('ana', { delay: 40 });
  await expect(page.getByRole('cell', { name: 'Ana Ruiz' })).toBeVisible();
  await expect.poll(() => searches.length).toBe(before + 1);
  expect(searches.at(-1)?.searchParams.get('search')).toBe('ana');
});
