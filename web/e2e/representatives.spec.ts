import { readFile } from 'node:fs/promises';
import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { expectToast } from './support/expectToast';
import { inEnglishThenSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The representatives section: reads of Harbor Goods' sample team, writes in a workspace of its own.
type Language = 'en' | 'es';

test.describe.configure({ mode: 'serial' });
test.use({ viewport: { width: 1280, height: 800 } });

const TEXTS = {
  en: {
    nav: 'Main',
    section: 'Representatives',
    all: /^All/,
    active: /^Active/,
    period: 'Period',
    year: 'This year',
    close: 'Close details',
    performance: 'Performance',
    role: 'Role',
    sort: 'Sort',
    search: 'Search representatives',
    clear: 'Clear filters',
    exportCsv: 'Export CSV',
    exported: 'Exported 2 representatives.',
    csvHeader: '"Name","Email","Phone","Role","Status","Sales"',
    newRep: 'New representative',
    view: 'View',
    edit: 'Edit',
    editGrace: 'Edit Grace Holm',
  },
  es: {
    nav: 'Principal',
    section: 'Representantes',
    all: /^Todos/,
    active: /^Activo/,
    period: 'Periodo',
    year: 'Este año',
    close: 'Cerrar detalles',
    performance: 'Desempeño',
    role: 'Rol',
    sort: 'Ordenar',
    search: 'Buscar representantes',
    clear: 'Limpiar filtros',
    exportCsv: 'Exportar CSV',
    exported: 'Se exportaron 2 representantes.',
    csvHeader: '"Nombre","Correo","Teléfono","Rol","Estado","Ventas"',
    newRep: 'Nuevo representante',
    view: 'Ver',
    edit: 'Editar',
    editGrace: 'Editar a Grace Holm',
  },
};

async function openSuite(page: Page, username: string, language: Language, theme: 'light' | 'dark') {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate(([lang, chosen]) => {
    localStorage.setItem('qmh_lang', lang);
    localStorage.setItem('qmh_theme', chosen);
  }, [language, theme] as const);
  await page.goto('/suite/inventory');
}

async function openTeam(page: Page, username: string, language: Language = 'en', theme: 'light' | 'dark' = 'light') {
  await openSuite(page, username, language, theme);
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

const shownNames = (page: Page) => page.locator('.rep-table tbody tr .rep-person strong').allTextContents();
const resultCount = async (page: Page) => Number.parseInt((await page.locator('.rep-result-count').textContent()) ?? '', 10);

test('tabs, period, filters and sorts pick the rows, and the CSV holds the rows shown, in English and Spanish', async ({ page }, testInfo) => {
  await openTeam(page, 'olivia.owner');
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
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

    // Every sample representative has a target, so each is either on track or behind.
    const performance = page.getByRole('combobox', { name: texts.performance });
    await performance.selectOption('on-track');
    const onTrack = await resultCount(page);
    await performance.selectOption('behind');
    await expect.poll(() => resultCount(page)).toBe(5 - onTrack);
    await performance.selectOption('all');

    await page.getByRole('combobox', { name: texts.role }).selectOption('Account Executive');
    await page.getByRole('combobox', { name: texts.sort }).selectOption('name');
    await expect.poll(() => shownNames(page)).toEqual(['Priya Nair', 'Theo Marsh']);

    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: texts.exportCsv }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe(`representatives-year-${new Date().toISOString().slice(0, 10)}.csv`);
    const bytes = await readFile(await file.path());
    expect([...bytes.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const lines = bytes.subarray(3).toString('utf8').split('\n');
    expect(lines[0].startsWith(texts.csvHeader)).toBe(true);
    expect(lines.slice(1).map((line) => line.split(',')[0])).toEqual(['"Priya Nair"', '"Theo Marsh"']);
    await expectToast(page, texts.exported);

    await page.getByRole('searchbox', { name: texts.search }).fill('555-0103');
    await expect.poll(() => shownNames(page)).toEqual(['Priya Nair']);
    await page.getByRole('button', { name: texts.clear }).click();
    await expect(page.getByRole('tab', { name: texts.active })).toHaveAttribute('aria-selected', 'true');
    await expect(page.getByRole('combobox', { name: texts.period })).toHaveValue('month');
    await expect.poll(() => resultCount(page)).toBe(4);

    await page.getByRole('button', { name: texts.newRep }).click();
    await expect(page.getByRole('dialog', { name: texts.newRep })).toBeVisible();
    await shoot(page, testInfo, `representative-form-${language}-light`);
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog', { name: texts.newRep })).toBeHidden();
  });
});

test("the drawer's status pill sits inside its header, in both themes, in English and Spanish", async ({ page }, testInfo) => {
  await openTeam(page, 'olivia.owner');
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
    await row(page, 'Grace Holm').click();
    const drawer = page.getByRole('dialog', { name: 'Grace Holm' });
    await expect(drawer).toBeVisible();
    const header = drawer.locator('header').first();
    const pill = header.locator('.rep-badge');
    await expect(pill).toBeVisible();
    for (const theme of ['light', 'dark'] as const) {
      await page.evaluate((value) => document.documentElement.setAttribute('data-theme', value), theme);
      await shoot(page, testInfo, `representative-drawer-header-${language}-${theme}`);
      const headerBox = (await header.boundingBox())!;
      const pillBox = (await pill.boundingBox())!;
      expect(pillBox.y).toBeGreaterThanOrEqual(headerBox.y);
      // Inside the header's bottom border, not across it.
      expect(pillBox.y + pillBox.height).toBeLessThanOrEqual(headerBox.y + headerBox.height - 1);
    }
    await drawer.getByRole('button', { name: texts.close }).click();
    await expect(drawer).toBeHidden();
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
  });
});

test('the section, its drawer and the form in the dark theme, in English and Spanish', async ({ page }, testInfo) => {
  await openTeam(page, 'olivia.owner', 'en', 'dark');
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
    await shoot(page, testInfo, `representatives-${language}-dark`);
    await row(page, 'Grace Holm').getByRole('button', { name: texts.view }).click();
    const drawer = page.getByRole('dialog', { name: 'Grace Holm' });
    await expect(drawer).toBeVisible();
    await shoot(page, testInfo, `representative-drawer-${language}-dark`);
    await drawer.getByRole('button', { name: texts.edit, exact: true }).click();
    await expect(page.getByRole('dialog', { name: texts.editGrace })).toBeVisible();
    await shoot(page, testInfo, `representative-form-${language}-dark`);
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog', { name: texts.editGrace })).toBeHidden();
    await page.keyboard.press('Escape');
    await expect(drawer).toBeHidden();
  });
});

test('a staff member’s new representative starts at 0 and 0, locked, with the hint', async ({ page }) => {
  await openTeam(page, 'sam.staff');
  await page.getByRole('button', { name: 'New representative' }).click();
  const form = page.getByRole('dialog', { name: 'New representative' });
  await expect(form.getByLabel('Commission (% of collected)')).toHaveValue('0');
  await expect(form.getByLabel('Monthly sales target (USD)')).toHaveValue('0');
  await expect(form.getByLabel('Commission (% of collected)')).toBeDisabled();
  await expect(form.getByLabel('Monthly sales target (USD)')).toBeDisabled();
  await expect(form.getByText('Only an owner or admin can set the target and commission.')).toBeVisible();
  await form.getByRole('button', { name: 'Cancel' }).click();
  await expect(form).toBeHidden();
});

test.describe('in a workspace of its own', () => {
  type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
  type WireInvoice = { id: string; invoice_number: string; representative_id: string | null };
  let owner: Owner;
  let ana: { id: string };
  let anaInvoices: WireInvoice[];

  test.beforeAll(async () => {
    owner = await newWorkspaceOwner('reps');
    // Inactive, so a link to her opens the All tab; three invoices that stay hers after she is deleted.
    ana = (await owner.api('POST', '/api/v1/representatives', { name: 'Ana Ruiz', email: 'ana@team.example', commission_rate: 2, monthly_target: 5000, is_active: false })) as { id: string };
    await owner.api('POST', '/api/v1/representatives', { name: 'Carla Soto', email: 'carla@team.example', commission_rate: 2, monthly_target: 5000 });
    const today = new Date().toISOString().slice(0, 10);
    anaInvoices = [];
    for (const customer of ['Casa Lima', 'Dorado Foods', 'Echo Marine']) {
      anaInvoices.push(
        (await owner.api('POST', '/api/v1/invoices', {
          snapshot_customer_name: customer,
          invoice_date: today,
          due_date: today,
          representative_id: ana.id,
          line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Service call', quantity: 1, unit_price: 80 }],
        })) as WireInvoice,
      );
    }
  });

  test('an owner adds, is told of a used e-mail, sees the rate hint, deactivates, reactivates and deletes a representative', async ({ page }) => {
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
    await expectToast(page, 'Added Bruno Díaz to the sales team.');
    const saved = (await owner.api('GET', '/api/v1/representatives')) as Array<{ name: string; commission_rate: number; monthly_target: number }>;
    expect(saved.find((r) => r.name === 'Bruno Díaz')).toMatchObject({ commission_rate: 3, monthly_target: 15000 });

    await row(page, 'Bruno Díaz').getByRole('button', { name: 'Edit Bruno Díaz' }).click();
    form = page.getByRole('dialog', { name: 'Edit Bruno Díaz' });
    await form.getByLabel('Commission (% of collected)').fill('4');
    await expect(form.getByText('Applies from this month on; past months keep the rate they had.')).toBeVisible();
    await form.getByRole('button', { name: 'Save changes' }).click();
    await expect(form).toBeHidden();

    await row(page, 'Bruno Díaz').click();
    const drawer = page.getByRole('dialog', { name: 'Bruno Díaz' });
    await drawer.getByRole('button', { name: 'Deactivate' }).click();
    await expectToast(page, 'Bruno Díaz is now inactive.');
    await drawer.getByRole('button', { name: 'Reactivate' }).click();
    await expectToast(page, 'Bruno Díaz is now active.');
    await drawer.getByRole('button', { name: 'Delete representative' }).click();
    await expect(drawer.getByText('Delete Bruno Díaz? This can’t be undone.')).toBeVisible();
    await drawer.getByRole('button', { name: 'Delete', exact: true }).click();
    await expectToast(page, 'Deleted Bruno Díaz.');
    await expect(row(page, 'Bruno Díaz')).toHaveCount(0);
  });

  test('an edit saved in a second browser turns the first browser’s save into the conflict message (es)', async ({ page, browser }) => {
    await openTeam(page, owner.username, 'es');
    await row(page, 'Carla Soto').getByRole('button', { name: 'Editar a Carla Soto' }).click();
    const form = page.getByRole('dialog', { name: 'Editar a Carla Soto' });
    await form.getByLabel('Teléfono').fill('(207) 555-0190');

    const second = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const other = await second.newPage();
    await openTeam(other, owner.username, 'es');
    await row(other, 'Carla Soto').getByRole('button', { name: 'Editar a Carla Soto' }).click();
    const otherForm = other.getByRole('dialog', { name: 'Editar a Carla Soto' });
    await otherForm.getByLabel('Notas').fill('Cuentas del puerto.');
    await otherForm.getByRole('button', { name: 'Guardar cambios' }).click();
    await expect(otherForm).toBeHidden();
    await second.close();

    await form.getByRole('button', { name: 'Guardar cambios' }).click();
    await expect(form.getByRole('alert')).toHaveText('Otra persona actualizó este representante. Recarga e inténtalo de nuevo.');
    await expect(form.getByLabel('Teléfono')).toHaveValue('(207) 555-0190');
  });

  test('a representative link opens All with her drawer, an invoice opens from it, and View all invoices filters the invoices section', async ({ page }) => {
    await openSuite(page, owner.username, 'en', 'light');
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Invoices', exact: true }).click();
    const invoiceRows = page.locator('.inv-table tbody tr');
    await invoiceRows.filter({ hasText: 'Casa Lima' }).getByRole('button', { name: 'Ana Ruiz' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Representatives' })).toBeVisible();
    await expect(page.getByRole('tab', { name: /^All/ })).toHaveAttribute('aria-selected', 'true');
    const drawer = page.getByRole('dialog', { name: 'Ana Ruiz' });
    await expect(drawer.getByText('Recent invoices (3 total)')).toBeVisible();

    const number = anaInvoices[0].invoice_number;
    await drawer.getByRole('button', { name: `Open invoice ${number}` }).click();
    const invoice = page.getByRole('dialog', { name: number });
    await expect(invoice).toBeVisible();
    await invoice.getByRole('button', { name: 'Ana Ruiz' }).click();
    await expect(drawer).toBeVisible();

    await drawer.getByRole('button', { name: 'View all invoices' }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Invoices' })).toBeVisible();
    await expect(page.getByRole('combobox', { name: 'Representative' })).toHaveValue(ana.id);
    await expect(invoiceRows).toHaveCount(3);
    await expect(invoiceRows.filter({ hasText: 'Ana Ruiz' })).toHaveCount(3);
  });

  test('deleting a representative with invoices says they keep the attribution, and they do', async ({ page }) => {
    await openTeam(page, owner.username);
    await page.getByRole('tab', { name: /^All/ }).click();
    await row(page, 'Ana Ruiz').click();
    const drawer = page.getByRole('dialog', { name: 'Ana Ruiz' });
    await drawer.getByRole('button', { name: 'Delete representative' }).click();
    await expect(drawer.getByText('Delete Ana Ruiz? Their 3 invoices keep the attribution.')).toBeVisible();
    await drawer.getByRole('button', { name: 'Delete', exact: true }).click();
    await expectToast(page, 'Deleted Ana Ruiz.');
    const invoices = (await owner.api('GET', '/api/v1/invoices')) as WireInvoice[];
    expect(invoices.filter((entry) => entry.representative_id === ana.id).map((entry) => entry.id).sort()).toEqual(anaInvoices.map((entry) => entry.id).sort());
  });
});

test('the older page asks once after typing stops, sends no e-mail when empty, and counts one representative', async ({ page }, testInfo) => {
  const owner = await newWorkspaceOwner('classic-reps');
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

  // White text on a painted button: a colour class the styles lack leaves the button unseen on the page.
  const add = page.getByRole('button', { name: 'Add Representative' });
  await expect(add).not.toHaveCSS('background-color', 'rgba(0, 0, 0, 0)');
  await add.click();
  await page.getByPlaceholder('Representative name').fill('  Ana Ruiz ');
  const save = page.getByRole('button', { name: 'Save Representative' });
  await expect(save).not.toHaveCSS('background-color', 'rgba(0, 0, 0, 0)');
  await save.click();
  await expect(page.getByText('Representative created successfully')).toBeVisible();
  await expect(page.getByText('1 representative', { exact: true })).toBeVisible();
  expect(posts).toEqual([{ name: 'Ana Ruiz' }]);

  const before = searches.length;
  await page.getByRole('searchbox', { name: 'Search representatives by name' }).pressSequentially('ana', { delay: 40 });
  await expect(page.getByRole('cell', { name: 'Ana Ruiz' })).toBeVisible();
  // One request once typing stops. Keys come 40 ms apart, so a typed prefix asks too only when a loaded runner
  // stalls past the pause between two keys; never one request a key.
  await expect.poll(() => searches.at(-1)?.searchParams.get('search')).toBe('ana');
  const asked = searches.slice(before).map((url) => url.searchParams.get('search') ?? '');
  expect(asked.length).toBeLessThanOrEqual(2);
  for (const query of asked) expect('ana'.startsWith(query), `asked for "${query}"`).toBe(true);

  // The older page speaks English only; the shell around it follows the language and theme.
  for (const [language, theme] of [['en', 'light'], ['en', 'dark'], ['es', 'light'], ['es', 'dark']] as const) {
    await page.evaluate(([lang, chosen]) => {
      localStorage.setItem('qmh_lang', lang);
      localStorage.setItem('qmh_theme', chosen);
    }, [language, theme] as const);
    await page.reload();
    await expect(page.getByRole('cell', { name: 'Ana Ruiz' })).toBeVisible();
    await shoot(page, testInfo, `older-representatives-${language}-${theme}`);
  }
});
