import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The returns section in a workspace of its own per language: one issued invoice of three drills, and a
// replacement with a single unit in stock. A return is taken at the counter, refused as an exchange for
// stock, then inspected and restocked, which puts the unit back.
type Language = 'en' | 'es';
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

test.use({ viewport: { width: 1280, height: 800 } });

const TEXTS = {
  en: {
    nav: 'Main',
    section: 'Returns',
    heading: 'Returns & exchanges',
    empty: 'No returns yet',
    newReturn: 'New return',
    search: 'Search invoices',
    exchange: /^Exchange/,
    credit: /^Store credit/,
    review: 'Review',
    stock: 'Only 1 Wrench Set in stock.',
    create: 'Create return',
    created: /created — \$40\.00 store credit for Pine Hardware\./,
    drawer: 'Return details',
    steps: ['Start inspection', 'Approve for restock', 'Complete & restock'],
    restocked: /completed — 1 × Cordless Drill back in stock\./,
    completed: 'Completed',
  },
  es: {
    nav: 'Principal',
    section: 'Devoluciones',
    heading: 'Devoluciones y cambios',
    empty: 'Aún no hay devoluciones',
    newReturn: 'Nueva devolución',
    search: 'Buscar facturas',
    exchange: /^Cambio/,
    credit: /^Crédito en tienda/,
    review: 'Revisar',
    stock: 'Solo hay 1 Wrench Set en existencia.',
    create: 'Crear devolución',
    created: /creada — 40,00 US\$ de crédito en tienda para Pine Hardware\.|creada — \$40\.00 de crédito en tienda para Pine Hardware\./,
    drawer: 'Detalles de la devolución',
    steps: ['Iniciar inspección', 'Aprobar para reposición', 'Completar y reponer'],
    restocked: /completada — 1 × Cordless Drill de vuelta en inventario\./,
    completed: 'Completada',
  },
} as const;

async function arrange(language: Language): Promise<{ owner: Owner; drillId: string }> {
  const owner = await newWorkspaceOwner(`returns-${language}`);
  const product = (sku: string, name: string, quantity: number, price: number) =>
    owner.api('POST', '/api/v1/products', { sku, sales_description: name, quantity, price, taxable: true, reorder_point: 0 }) as Promise<{ id: string }>;
  const drill = await product(`DR-${language}`, 'Cordless Drill', 5, 40);
  await product(`WR-${language}`, 'Wrench Set', 1, 25);
  const today = new Date().toISOString().slice(0, 10);
  const invoice = (await owner.api('POST', '/api/v1/invoices', {
    snapshot_customer_name: 'Pine Hardware',
    invoice_date: today,
    due_date: today,
    line_items: [{ tenant_inventory_id: drill.id, snapshot_product_name: 'Cordless Drill', unit_price: '40.00', quantity: 3 }],
  })) as { id: string };
  await owner.api('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  return { owner, drillId: drill.id };
}

async function openReturns(page: Page, username: string, language: Language) {
  const texts = TEXTS[language];
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: texts.nav }).getByRole('button', { name: texts.section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: texts.heading })).toBeVisible();
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

const units = async (owner: Owner, id: string) => ((await owner.api('GET', `/api/v1/products/${id}`)) as { quantity: number }).quantity;

for (const language of ['en', 'es'] as const) {
  test(`a return at the counter, refused as an exchange for stock, inspected and restocked (${language})`, async ({ page }, testInfo) => {
    test.setTimeout(120_000);
    const texts = TEXTS[language];
    const { owner, drillId } = await arrange(language);
    await openReturns(page, owner.username, language);
    await expect(page.getByText(texts.empty)).toBeVisible();

    await page.getByRole('button', { name: texts.newReturn }).first().click();
    const wizard = page.getByRole('dialog', { name: texts.newReturn });
    await wizard.getByRole('searchbox', { name: texts.search }).fill('pine');
    await wizard.getByRole('button', { name: /Pine Hardware/ }).click();
    await wizard.getByRole('radio', { name: /Cordless Drill/ }).check();
    await wizard.getByRole('button', { name: texts.exchange }).click();
    const replacement = wizard.getByRole('combobox', { name: /Replacement product|Producto de reemplazo/ });
    await replacement.selectOption(await replacement.locator('option', { hasText: 'Wrench Set' }).getAttribute('value'));
    await wizard.getByRole('spinbutton', { name: /Replacement quantity|Cantidad de reemplazo/ }).fill('2');
    await shoot(page, testInfo, `returns-wizard-${language}`);
    await wizard.getByRole('button', { name: texts.review }).click();
    await expect(wizard.getByText(texts.stock)).toBeVisible();

    await wizard.getByRole('button', { name: texts.credit }).click();
    await wizard.getByRole('button', { name: texts.review }).click();
    await wizard.getByRole('button', { name: texts.create }).click();
    await expect(page.locator('.qmh-toast')).toContainText(texts.created);
    const drawer = page.getByRole('dialog', { name: texts.drawer });
    await expect(drawer).toBeVisible();
    const before = await units(owner, drillId);

    for (const step of texts.steps) {
      await drawer.getByRole('button', { name: step, exact: true }).click();
      await expect(drawer.getByRole('button', { name: step, exact: true })).toBeHidden();
    }
    await expect(page.locator('.qmh-toast')).toContainText(texts.restocked);
    await expect(drawer.locator('.ret-badge')).toHaveText(texts.completed);
    expect(await units(owner, drillId)).toBe(before + 1);
    await shoot(page, testInfo, `returns-drawer-${language}`);
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
    await shoot(page, testInfo, `returns-drawer-${language}-dark`);
  });
}
