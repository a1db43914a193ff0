import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteSection, type Language } from './support/openSuiteInventory';

// The audit section: Harbor Goods' sample trail is only read here; counts run in workspaces of their own.
test.describe.configure({ timeout: 60_000 });

const AUDIT = { en: 'Audit', es: 'Auditoría' } as const;
const TEXT = {
  en: { search: 'Search stock movements', severity: 'Severity', critical: 'Critical', details: 'Stock movement details', viewProduct: 'View product', inventory: 'Inventory' },
  es: { search: 'Buscar movimientos de inventario', severity: 'Gravedad', critical: 'Crítico', details: 'Detalles del movimiento de inventario', viewProduct: 'Ver producto', inventory: 'Inventario' },
} as const;

const openAudit = (page: Page, username: string, language: Language) => openSuiteSection(page, username, language, AUDIT);

for (const language of ['en', 'es'] as const) {
  test(`the stock trail filters, opens a movement and leads to its product (${language})`, async ({ page }, testInfo) => {
    const text = TEXT[language];
    await page.setViewportSize({ width: 1280, height: 800 });
    await openAudit(page, 'olivia.owner', language);
    const rows = page.locator('.audit-table tbody tr');
    await expect(rows.first()).toBeVisible();
    await page.screenshot({ path: testInfo.outputPath(`audit-light-${language}.png`) });
    await page.getByRole('button', { name: language === 'en' ? 'Use dark theme' : 'Usar tema oscuro' }).click();
    await page.screenshot({ path: testInfo.outputPath(`audit-dark-${language}.png`) });

    // The work light at Main ran out in the sample history: its sale to 0 is the Critical one.
    await page.getByLabel(text.search).fill('QMH-2310');
    await page.getByRole('combobox', { name: text.severity }).selectOption({ label: text.critical });
    await expect(rows).toHaveCount(1);
    await expect(rows.first()).toContainText('Industrial LED Work Light');
    await rows.first().click();
    const detail = page.getByRole('dialog', { name: text.details });
    await expect(detail).toContainText('QMH-2310');
    await page.screenshot({ path: testInfo.outputPath(`audit-detail-dark-${language}.png`) });
    await page.keyboard.press('Escape');
    await expect(detail).toBeHidden();

    await rows.first().getByRole('button', { name: /^(Actions for|Acciones de) MOV-/ }).click();
    await page.getByRole('menuitem', { name: text.viewProduct }).click();
    await expect(page.getByRole('heading', { level: 1, name: text.inventory })).toBeVisible();
    await expect(page.getByText('QMH-2310').first()).toBeVisible();
  });
}

test('a category count: serial scans, typed counts, missing marks, completion and the discrepancies card', async ({ page }, testInfo) => {
  const owner = await newWorkspaceOwner('audit');
  const category = (await owner.api('POST', '/api/v1/categories', { name: 'Meters' })) as { id: string };
  const meter = (await owner.api('POST', '/api/v1/products', { sku: 'MTR-1', sales_description: 'Laser Distance Meter', quantity: 3, category_id: category.id })) as { id: string };
  const serials = (await owner.api('POST', `/api/v1/products/${meter.id}/serials/generate`, { count: 3 })) as Array<{ store_serial: string }>;
  await owner.api('POST', '/api/v1/products', { sku: 'MTR-2', sales_description: 'Probe Leads', quantity: 4, category_id: category.id });

  await page.setViewportSize({ width: 1280, height: 800 });
  await openAudit(page, owner.username, 'en');
  await expect(page.getByText('No merchandise audits yet.')).toBeVisible();
  await page.getByRole('button', { name: 'Start audit' }).first().click();
  const start = page.getByRole('dialog', { name: 'Start merchandise audit' });
  await start.getByLabel('Audit scope').selectOption({ label: 'Category: Meters' });
  await start.getByRole('button', { name: 'Start audit' }).click();

  const count = page.getByRole('dialog', { name: /^AUD-/ });
  const scan = count.getByLabel('Scan or type a serial, SKU or barcode');
  await expect(scan).toBeFocused();
  await scan.fill(serials[0].store_serial);
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText(`Counted Laser Distance Meter — 1 of 3 · ${serials[0].store_serial}`);
  await scan.fill(serials[0].store_serial);
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText(`Already counted · ${serials[0].store_serial}`);
  await scan.fill('NOT-A-CODE');
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText('Not expected in this count · NOT-A-CODE');

  const complete = count.getByRole('button', { name: 'Complete audit' });
  await expect(complete).toBeDisabled();
  const leads = count.getByLabel('Physical count for Probe Leads');
  for (const [typed, error] of [['2.5', 'Count whole units only.'], ['-1', 'The count can’t be negative.']]) {
    await leads.fill(typed);
    await leads.press('Enter');
    await expect(count.getByText(error).first()).toBeVisible();
  }
  await leads.fill('3');
  await leads.press('Enter');
  await count.getByRole('button', { name: 'Mark 2 missing' }).click();
  await expect(count.getByText('1 of 3 scanned · 2 missing')).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('audit-count-en.png') });
  await complete.click();
  await expect(count.getByText(/^Completed /)).toBeVisible();
  await expect(leads).toBeDisabled();
  await expect(scan).toBeHidden();
  await count.getByRole('button', { name: 'Close' }).last().click();

  // Two units not found and one product counted short.
  const card = page.locator('.metric').filter({ hasText: 'Discrepancies detected' });
  await expect(card).toContainText('2');
  await expect(card).toContainText(/In AUD-/);
  const audits = (await owner.api('GET', '/api/v1/audits')) as Array<{ status: string }>;
  expect(audits.map((audit) => audit.status)).toEqual(['completed']);
});

test('a count is cancelled only once confirmed, and the camera says when it cannot scan (es)', async ({ page }) => {
  const owner = await newWorkspaceOwner('auditcancel');
  await owner.api('POST', '/api/v1/products', { sku: 'GLV-1', sales_description: 'Guantes', quantity: 2 });
  await owner.api('POST', '/api/v1/audits', { scope: 'all', category: null, location_id: null, seed_from_inventory: true });
  await openAudit(page, owner.username, 'es');
  await page.getByRole('button', { name: /^AUD-0001/ }).click();
  const count = page.getByRole('dialog', { name: 'AUD-0001' });
  await count.getByRole('button', { name: 'Usar cámara' }).click();
  await expect(count.getByRole('alert')).toContainText('El escaneo con cámara no está disponible en este navegador.');
  await count.getByRole('button', { name: 'Cancelar auditoría' }).click();
  const confirm = page.getByRole('alertdialog');
  await expect(confirm).toContainText('¿Cancelar AUD-0001?');
  await confirm.getByRole('button', { name: 'Seguir contando' }).click();
  await expect(count.getByRole('button', { name: 'Completar auditoría' })).toBeVisible();
  await count.getByRole('button', { name: 'Cancelar auditoría' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Cancelar auditoría' }).click();
  await expect(count.getByText('Auditoría cancelada')).toBeVisible();
  expect(((await owner.api('GET', '/api/v1/audits')) as Array<{ status: string }>)[0].status).toBe('cancelled');
});
