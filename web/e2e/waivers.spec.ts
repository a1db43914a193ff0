import { expect, test, type Locator, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteSection, type Language } from './support/openSuiteInventory';
import { signIn, withFault } from './support/standIn';
import { standInRest } from './support/standInRest';

// Harbor Goods' waivers; each flow makes the waivers it changes. One at a time: the flow that collects a
// drawn signature adds a waiver to the invoice whose drawer another flow counts. Previews and PDFs are the
// page's heaviest work: a two-core runner needs more than the default.
test.describe.configure({ mode: 'default', timeout: 60_000 });

const WAIVERS = { en: 'Waivers', es: 'Exoneraciones' } as const;
const HARBOR_MAIN_STORE = '5eed0000-0000-4000-8000-00000000c001';
const INVOICE_0003 = '5eed0000-0000-4000-8000-0000000f0003';

type Api = Awaited<ReturnType<typeof standInRest>>;
let api: Api;

test.beforeAll(async () => {
  api = await standInRest('olivia.owner', 'harbor-goods');
});

const openWaivers = (page: Page, language: Language = 'en') => openSuiteSection(page, 'olivia.owner', language, WAIVERS);

async function createPending(customer: string, templateId = 'delivery-damage', language = 'en'): Promise<{ id: string; waiver_number: string }> {
  return (await api('POST', '/api/v1/waivers', {
    template_id: templateId,
    language,
    snapshot_customer_name: customer,
    details: { accessNotes: '' },
  })) as { id: string; waiver_number: string };
}

const waivers = async () => ((await api('GET', '/api/v1/waivers?limit=200&offset=0')) as { items: Array<Record<string, unknown>> }).items;
const waiverAt = async (id: string) => (await waivers()).find((item) => item.id === id)!;

const row = (page: Page, number: string) => page.getByRole('row').filter({ hasText: number });

// The dialog's body may still be scrolling to its first problem, so each point is placed on the pad where it is now.
async function draw(canvas: Locator) {
  const mouse = canvas.page().mouse;
  const at = async (x: number, y: number) => {
    const box = (await canvas.boundingBox())!;
    await mouse.move(box.x + x, box.y + y);
  };
  await canvas.scrollIntoViewIfNeeded();
  await at(40, 100);
  await mouse.down();
  for (let step = 1; step <= 10; step += 1) await at(40 + step * 30, 100 - (step % 2) * 40);
  await mouse.up();
}

test('shows the waivers with their figures and the pending card leads to the pending tab, in both themes', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openWaivers(page);
  const pendingCard = page.getByRole('button', { name: /^Pending signature: \d+\. Show waivers pending signature$/ });
  await expect(pendingCard).toBeVisible();
  await expect(page.getByRole('row').filter({ hasText: 'WVR-' }).first()).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('waivers-light-en.png') });
  await pendingCard.click();
  const tabs = page.getByRole('tablist', { name: 'Waiver status' });
  await expect(tabs.getByRole('tab', { name: /Pending signature/ })).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('row').filter({ hasText: 'WVR-' }).filter({ hasNotText: 'Pending signature' })).toHaveCount(0);
  await page.getByRole('button', { name: 'Use dark theme' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: testInfo.outputPath('waivers-dark-en.png') });
});

test('in Spanish: the section, the drawer of a waiver and the wizard', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openWaivers(page, 'es');
  await expect(page.getByRole('button', { name: 'Nueva exoneración' }).first()).toBeEnabled();
  await page.screenshot({ path: testInfo.outputPath('waivers-light-es.png') });
  await page.getByRole('row').filter({ hasText: 'Firmada' }).first().click();
  const drawer = page.getByRole('dialog', { name: 'Detalles de la exoneración' });
  await expect(drawer.getByRole('heading', { name: 'Historial' })).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('waiver-drawer-es.png'), animations: 'disabled' });
  await drawer.getByRole('button', { name: 'Cerrar exoneración' }).click();
  await page.getByRole('button', { name: 'Usar tema oscuro' }).click();
  await page.getByRole('button', { name: 'Nueva exoneración' }).first().click();
  const wizard = page.getByRole('dialog', { name: 'Nueva exoneración' });
  await expect(wizard.getByRole('radiogroup', { name: 'Plantilla' })).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('waiver-wizard-dark-es.png') });
});

test('creates a waiver for an invoice and collects a drawn signature', async ({ page }) => {
  await openWaivers(page);
  await page.getByRole('button', { name: 'New waiver' }).first().click();
  const wizard = page.getByRole('dialog', { name: 'New waiver' });
  await wizard.getByRole('radio', { name: /Declined recommended service/ }).click();
  await wizard.getByRole('searchbox', { name: 'Search invoices' }).fill('floor jack');
  await wizard.getByRole('button', { name: /INV-\d{4}-0003/ }).click();
  await expect(wizard.getByLabel('Customer name')).toHaveValue('Cibao Builders Group');
  await wizard.getByLabel('Recommended service').fill('Replace the jack’s seals');
  await wizard.getByLabel('Why it was recommended').fill('Slow leak under load');
  await page.screenshot({ path: test.info().outputPath('waiver-wizard-details-en.png') });
  await wizard.getByRole('button', { name: 'Preview' }).click();
  await expect(wizard.getByText('Harbor Goods recommended the following service: Replace the jack’s seals. Reason: Slow leak under load')).toBeVisible();
  await wizard.getByRole('button', { name: 'Create & collect signature' }).click();

  const dialog = page.getByRole('dialog', { name: 'Collect signature' });
  await expect(dialog.getByLabel('Signer’s full name')).toHaveValue('Cibao Builders Group');
  await dialog.getByRole('button', { name: 'Save signature' }).click();
  await expect(dialog.getByText('Ask the customer to sign in the box.')).toBeVisible();
  await draw(dialog.getByRole('img', { name: 'Signature pad' }));
  await page.screenshot({ path: test.info().outputPath('waiver-sign-en.png') });
  await dialog.getByLabel('The customer has read the waiver and agrees to sign it electronically.').check();
  await dialog.getByRole('button', { name: 'Save signature' }).click();
  await expect(dialog).toBeHidden();
  const toast = page.getByRole('status').filter({ hasText: /WVR-\d{4}-\d{4} signed by Cibao Builders Group\./ });
  await expect(toast).toBeVisible();
  const number = /WVR-\d{4}-\d{4}/.exec((await toast.textContent()) ?? '')![0];
  await page.getByRole('dialog', { name: 'Waiver details' }).getByRole('button', { name: 'Close waiver' }).click();
  await expect(row(page, number)).toContainText('On screen');

  const stored = (await waivers()).find((item) => item.waiver_number === number)!;
  expect(stored).toMatchObject({ status: 'signed', signature_method: 'on_screen', invoice_id: INVOICE_0003, signer_name: 'Cibao Builders Group' });
  expect(String(stored.signature_image)).toMatch(/^data:image\/png;base64,/);
});

test('a walk-in sale leaves the name to type, and the Spanish waiver language changes labels and preview', async ({ page }) => {
  const walkIn = (await api('POST', '/api/v1/invoices', {
    invoice_date: new Date().toISOString().slice(0, 10),
    due_date: new Date().toISOString().slice(0, 10),
    location_id: HARBOR_MAIN_STORE,
    snapshot_customer_name: '',
    line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Counter sale', unit_price: '40', quantity: 1 }],
  })) as { invoice_number: string };
  await openWaivers(page);
  // Opened with its template, the wizard starts on the invoice step and offers the language with the details.
  await page.getByRole('article', { name: 'Extended warranty declined' }).getByRole('button', { name: 'Use' }).click();
  const wizard = page.getByRole('dialog', { name: 'New waiver' });
  await wizard.getByRole('searchbox', { name: 'Search invoices' }).fill(walkIn.invoice_number);
  await wizard.getByRole('button', { name: new RegExp(walkIn.invoice_number) }).click();
  await expect(wizard.getByLabel('Customer name')).toHaveValue('');
  await wizard.getByLabel('Coverage offered').fill('Road hazard, 3 years');
  await wizard.getByRole('button', { name: 'Preview' }).click();
  await expect(wizard.getByText('Enter the customer’s name.')).toBeVisible();
  await expect(wizard.getByLabel('Customer name')).toBeFocused();

  await wizard.getByRole('radio', { name: 'Español' }).click();
  await expect(wizard.getByLabel('Cobertura ofrecida')).toHaveValue('Road hazard, 3 years');
  await wizard.getByLabel('Customer name').fill('Ana Ruiz');
  await wizard.getByRole('button', { name: 'Preview' }).click();
  await expect(wizard.getByRole('heading', { name: 'Exoneración: Garantía extendida rechazada' })).toBeVisible();
  await expect(wizard.getByText('cobertura extendida para los artículos de la factura indicada: Road hazard, 3 years.')).toBeVisible();
  await page.keyboard.press('Escape');
  await page.getByRole('alertdialog').getByRole('button', { name: 'Discard' }).click();
  await expect(wizard).toBeHidden();
});

test('a paper signature, a void without and with a reason, and Escape over the drawer closing only the dialog', async ({ page }) => {
  const pending = await createPending('Paper Signer');
  await openWaivers(page);
  await row(page, pending.waiver_number).getByRole('cell').first().click();
  const drawer = page.getByRole('dialog', { name: 'Waiver details' });
  await drawer.getByRole('button', { name: 'Collect signature' }).click();
  const dialog = page.getByRole('dialog', { name: 'Collect signature' });
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  await expect(drawer).toBeVisible();

  await drawer.getByRole('button', { name: 'Collect signature' }).click();
  await dialog.getByRole('radio', { name: /Signed on paper/ }).click();
  await dialog.getByLabel('I confirm the customer signed the printed waiver.').check();
  await dialog.getByRole('button', { name: 'Save signature' }).click();
  await expect(page.getByRole('status').filter({ hasText: `${pending.waiver_number} signed by Paper Signer.` })).toBeVisible();
  await expect(drawer.getByText('Signed on paper — original on file')).toBeVisible();
  expect(await waiverAt(pending.id)).toMatchObject({ status: 'signed', signature_method: 'paper', signature_image: null });

  await drawer.getByRole('button', { name: 'Void waiver' }).click();
  await drawer.getByRole('button', { name: 'Void waiver' }).click();
  await expect(drawer.getByText('Give a reason for voiding.')).toBeVisible();
  expect((await waiverAt(pending.id)).status).toBe('signed');
  await drawer.getByLabel('Why is this waiver being voided?').fill('Wrong customer');
  await drawer.getByRole('button', { name: 'Void waiver' }).click();
  await expect(page.getByRole('status').filter({ hasText: `${pending.waiver_number} voided.` })).toBeVisible();
  await expect(drawer.getByRole('heading', { name: 'Manage' })).toHaveCount(0);
  expect(await waiverAt(pending.id)).toMatchObject({ status: 'voided', void_reason: 'Wrong customer', signer_name: 'Paper Signer' });
  await page.keyboard.press('Escape');
  await expect(drawer).toBeHidden();
});

/** The blank As-is sale template, previewed. */
async function previewBlank(page: Page) {
  await openWaivers(page);
  await page.getByRole('article', { name: 'As-is sale' }).getByRole('button', { name: 'Preview' }).click();
  const preview = page.getByRole('dialog', { name: 'As-is sale' });
  await expect(preview.getByText('Date: ____________')).toBeVisible();
  return preview;
}

test('previews a blank template and prints it', async ({ page }) => {
  const preview = await previewBlank(page);
  await preview.getByRole('button', { name: 'Print blank' }).click();
  await expect(page.locator('iframe[aria-hidden="true"]')).toHaveAttribute('src', /^blob:/);
});

// A workflow of its own: right after a print, Chromium's page crashed during this download on loaded 2-core runners.
test('downloads a blank template as a PDF', async ({ page }) => {
  const preview = await previewBlank(page);
  await preview.getByRole('button', { name: 'Download blank' }).click();
  const pdf = page.getByRole('dialog', { name: 'As-is sale waiver' });
  const [download] = await Promise.all([page.waitForEvent('download'), pdf.getByRole('button', { name: 'Download PDF' }).click()]);
  expect(download.suggestedFilename()).toBe('As-is sale waiver - blank.pdf');
  await expect(page.getByRole('status').filter({ hasText: 'As-is sale PDF downloaded.' })).toBeVisible();
});

test('a failed load leaves the template library usable, and Retry loads the list', async ({ page }) => {
  // A workspace of its own: the invoices section of Harbor Goods reads the waivers list as well.
  const { username, workspaceId } = await newWorkspaceOwner('waivers');
  await withFault({ path: '/api/v1/waivers', workspace: workspaceId, method: 'GET', status: 403, times: 1 }, async () => {
    await openSuiteSection(page, username, 'en', WAIVERS);
    const banner = page.getByRole('alert').filter({ hasText: 'Waivers couldn’t be loaded.' });
    await expect(banner).toBeVisible();
    await expect(page.getByRole('button', { name: 'New waiver' }).first()).toBeDisabled();
    await page.getByRole('article', { name: 'Installation release' }).getByRole('button', { name: 'Preview' }).click();
    await expect(page.getByRole('dialog', { name: 'Installation release' }).getByText('Date: ____________')).toBeVisible();
    await page.keyboard.press('Escape');
    await banner.getByRole('button', { name: 'Retry' }).click();
    await expect(banner).toBeHidden();
    await expect(page.getByRole('button', { name: 'New waiver' }).first()).toBeEnabled();
  });
});

test('the older page prints the delivery waiver with underscores and today’s date in New York', async ({ page }) => {
  const today = () => new Intl.DateTimeFormat('en-US', { month: 'long', day: 'numeric', year: 'numeric', timeZone: 'America/New_York' }).format(new Date());
  await page.addInitScript(() => {
    window.print = () => {
      (window as unknown as { __printedAt: number }).__printedAt = performance.now();
    };
  });
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/waivers');
  await page.getByRole('button', { name: /Delivery Property Damage Waiver/ }).click();
  const sheet = page.locator('#waiver-print-sheet');
  await expect(sheet).toContainText(`Customer: ${'_'.repeat(27)}`);
  await expect(sheet).toContainText(`Date: ${today()}`);
  // Harbor Goods' own waiver, as the suite's documents name it.
  await expect(sheet).toContainText('merchandise purchased from Harbor Goods (“Company”)');
  await expect(sheet).not.toContainText('Quillmarsh');
  const clickedAt = await page.evaluate(() => performance.now());
  await page.getByRole('button', { name: 'Print Waiver' }).click();
  await expect.poll(() => page.evaluate(() => (window as unknown as { __printedAt?: number }).__printedAt ?? 0)).toBeGreaterThan(0);
  const printedAt = await page.evaluate(() => (window as unknown as { __printedAt: number }).__printedAt);
  expect(printedAt - clickedAt).toBeGreaterThanOrEqual(150);
});

test('an invoice’s drawer lists its waiver, opens it, and starts a new one for the invoice', async ({ page }) => {
  const invoice = (await api('GET', `/api/v1/invoices/${INVOICE_0003}`)) as { invoice_number: string };
  const linked = (await waivers()).filter((waiver) => waiver.invoice_id === INVOICE_0003);
  await openSuiteSection(page, 'olivia.owner', 'en', { en: 'Invoices', es: 'Facturas' });
  await page.getByRole('row').filter({ hasText: invoice.invoice_number }).getByRole('cell').first().click();
  const invoiceDrawer = page.getByRole('dialog', { name: invoice.invoice_number });
  await expect(invoiceDrawer.getByRole('heading', { name: `Waivers (${linked.length})` })).toBeVisible();
  await invoiceDrawer.getByRole('button', { name: /WVR-\d{4}-0022.*Declined recommended service · Signed/ }).click();
  const waiverDrawer = page.getByRole('dialog', { name: 'Waiver details' });
  await expect(waiverDrawer.getByRole('heading', { name: /WVR-\d{4}-0022/ })).toBeVisible();
  await waiverDrawer.getByRole('button', { name: invoice.invoice_number }).click();

  await page.getByRole('dialog', { name: invoice.invoice_number }).getByRole('button', { name: 'Create waiver' }).click();
  const wizard = page.getByRole('dialog', { name: 'New waiver' });
  await expect(wizard.getByRole('listitem').filter({ hasText: 'Template' })).toHaveAttribute('aria-current', 'step');
  await wizard.getByRole('radio', { name: /As-is sale/ }).click();
  await expect(wizard.getByText(`${invoice.invoice_number} · Cibao Builders Group`)).toBeVisible();
  await expect(wizard.getByLabel('Customer name')).toHaveValue('Cibao Builders Group');
  await expect(wizard.getByLabel('Items sold as-is')).toBeVisible();
});
