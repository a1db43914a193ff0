import { expect, test, type Locator, type Page, type Route } from '@playwright/test';
import { expectToast } from './support/expectToast';
import { openInvoices } from './support/openInvoices';
import { control } from './support/standIn';
import { standInRest } from './support/standInRest';

// New invoices are written at Texas Depot, a store no other flow lists, so the sample invoices elsewhere stay as
// those flows expect; the scanning flow at the main store saves nothing.
test.describe.configure({ mode: 'default' });
test.use({ viewport: { width: 1280, height: 800 } });

const TEXAS = 'Texas Depot';
const TEXAS_ID = '5eed0000-0000-4000-8000-00000000c006';

interface WireInvoice {
  id: string;
  invoice_number: string;
  status: string;
  customer_id: string | null;
  snapshot_customer_name: string;
  emailed_at: string | null;
}

let api: Awaited<ReturnType<typeof standInRest>>;
const texasInvoices = async () => (await api('GET', `/api/v1/invoices?location_id=${TEXAS_ID}`)) as WireInvoice[];
const byCustomer = async (name: string) => (await texasInvoices()).filter((invoice) => invoice.snapshot_customer_name === name);

test.beforeAll(async () => {
  api = await standInRest('olivia.owner', 'harbor-goods');
});

/**
 * The page's requests of this method to these addresses fail with the service's 500 answer (retries included)
 * until the returned function is called; the flows of other pages, which share the sample workspace, never
 * meet them.
 */
async function failRequests(page: Page, url: string, method: string): Promise<() => Promise<void>> {
  const handler = async (route: Route) => {
    const request = route.request();
    if (request.method() !== method) return route.fallback();
    await route.fulfill({
      status: 500,
      contentType: 'application/json',
      headers: { 'access-control-allow-origin': request.headers()['origin'] ?? '*', vary: 'Origin' },
      body: JSON.stringify({ error: 'injected_fault', message: 'Injected failure.' }),
    });
  };
  await page.route(url, handler);
  return () => page.unroute(url, handler);
}


async function newInvoice(page: Page, title = 'New invoice') {
  await page.getByRole('button', { name: title, exact: true }).first().click();
  const form = page.getByRole('dialog', { name: title });
  await expect(form).toBeVisible();
  return form;
}

async function addCustomRow(form: Locator, description: string, price: string, quantity = '1', addLabel = 'Add custom item', labels = CUSTOM_EN) {
  await form.getByRole('button', { name: addLabel }).click();
  const row = form.locator('.new-invoice-line').last();
  await row.getByRole('textbox', { name: labels.description }).fill(description);
  await row.getByRole('spinbutton', { name: labels.quantity }).fill(quantity);
  await row.getByRole('spinbutton', { name: labels.price }).fill(price);
  return row;
}

const CUSTOM_EN = { description: 'Custom item description', quantity: 'Quantity', price: 'Unit price' };
const CUSTOM_ES = { description: 'Descripción del artículo personalizado', quantity: 'Cantidad', price: 'Precio unitario' };

async function fillContact(form: Locator, name: string) {
  await form.getByRole('textbox', { name: 'Customer name' }).fill(name);
  await form.getByRole('textbox', { name: 'Email' }).fill(`${name.split(' ')[0].toLowerCase()}@example.com`);
  await form.getByRole('textbox', { name: 'Phone' }).fill('(512) 555-0100');
  await form.getByRole('textbox', { name: 'Address' }).fill('300 Congress Avenue, Austin');
  // The sample team is active, so a create asks for one of them too.
  await form.getByRole('combobox', { name: 'Sales representative' }).selectOption({ label: 'Grace Holm' });
}

test('a typed customer’s draft with one row is saved, reopened with its values, and asks before its changes are discarded', async ({ page }) => {
  await openInvoices(page, TEXAS);
  const form = await newInvoice(page);
  await expect(form.getByRole('combobox', { name: 'Tax zone' }).locator('option:checked')).toHaveText('Texas (6.25%)');
  await form.getByRole('button', { name: 'New customer' }).click();
  await form.getByRole('textbox', { name: 'Customer name' }).fill('Wren Walker');
  await addCustomRow(form, 'Site survey', '80');
  await form.getByRole('button', { name: 'Create invoice' }).click();
  for (const message of ['Enter the customer’s email.', 'Enter the customer’s phone.', 'Enter the customer’s address.']) await expect(form.getByText(message)).toBeVisible();
  await expect(form.getByRole('textbox', { name: 'Email' })).toBeFocused();

  await form.getByRole('button', { name: 'Save as draft' }).click();
  await expect(form).toBeHidden();
  const [draft] = await byCustomer('Wren Walker');
  await expectToast(page, `${draft.invoice_number} saved as a draft.`);
  expect(draft).toMatchObject({ status: 'draft', customer_id: null });
  const directory = (await api('GET', '/api/v1/customers')) as Array<{ name: string }>;
  expect(directory.map((customer) => customer.name)).not.toContain('Wren Walker');

  await page.getByRole('row').filter({ hasText: draft.invoice_number }).click();
  await page.getByRole('dialog', { name: draft.invoice_number }).getByRole('button', { name: 'Edit draft' }).click();
  const edit = page.getByRole('dialog', { name: `Edit draft ${draft.invoice_number}` });
  await expect(edit.getByRole('textbox', { name: 'Customer name' })).toHaveValue('Wren Walker');
  await expect(edit.getByRole('textbox', { name: 'Custom item description' })).toHaveValue('Site survey');
  await expect(edit.locator('.new-invoice-summary')).toContainText('$85.00');
  await edit.getByRole('textbox', { name: 'Customer name' }).fill('Wren Walker Jr.');
  await edit.getByRole('button', { name: 'Close' }).click();
  const prompt = page.getByRole('alertdialog');
  await prompt.getByRole('button', { name: 'Keep editing' }).click();
  await expect(edit.getByRole('textbox', { name: 'Customer name' })).toHaveValue('Wren Walker Jr.');
  await edit.getByRole('button', { name: 'Close' }).click();
  await prompt.getByRole('button', { name: 'Discard' }).click();
  await expect(edit).toBeHidden();
  expect((await byCustomer('Wren Walker')).length).toBe(1);
});

test('a tax rate of 150 % is refused on Save as draft in the tax-zone save’s words, and nothing is sent', async ({ page }) => {
  await openInvoices(page, TEXAS);
  const form = await newInvoice(page);
  await form.getByRole('button', { name: 'New customer' }).click();
  await form.getByRole('textbox', { name: 'Customer name' }).fill('Rate Check');
  await addCustomRow(form, 'Site survey', '80');
  const rate = form.getByRole('spinbutton', { name: 'Tax rate (%)' });
  await rate.fill('150');
  const posts: string[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && request.url().endsWith('/api/v1/invoices')) posts.push(request.url());
  });
  await form.getByRole('button', { name: 'Save as draft' }).click();
  await expect(form.getByText('Enter a tax rate from 0 to 100%.')).toBeVisible();
  await expect(rate).toBeFocused();
  await expect(rate).toHaveAttribute('aria-invalid', 'true');
  await expect(form.getByRole('alert').filter({ hasText: 'fallback_tax_rate' })).toHaveCount(0);
  expect(posts).toEqual([]);

  await rate.fill('15');
  await expect(form.getByText('Enter a tax rate from 0 to 100%.')).toBeHidden();
  await form.getByRole('button', { name: 'Save as draft' }).click();
  await expect(form).toBeHidden();
  expect(await byCustomer('Rate Check')).toHaveLength(1);
});

test('a saved zone and item: 7.25 % on 100.00 and 2 × 50.00 with 25 extra is 239.50, Create & email sends it, and the next invoice starts from both', async ({ page }) => {
  await openInvoices(page, TEXAS);
  const form = await newInvoice(page);
  await form.getByRole('button', { name: 'New customer' }).click();
  await fillContact(form, 'Nadia Brooks');
  const delivery = await addCustomRow(form, 'Delivery', '100');
  await delivery.getByRole('button', { name: 'Save item' }).click();
  await expect(delivery.getByRole('button', { name: 'Saved' })).toBeVisible();
  await addCustomRow(form, 'Setup', '50', '2');
  await form.getByRole('textbox', { name: 'Zone name' }).fill('Capital Metro');
  await form.getByRole('spinbutton', { name: 'Tax rate (%)' }).fill('7.25');
  await form.getByRole('button', { name: 'Save tax zone' }).click();
  await expect(form.getByText('Tax zone “Capital Metro” saved and applied.')).toBeVisible();
  await form.getByRole('spinbutton', { name: 'Extra costs (USD)' }).fill('25');
  const summary = form.locator('.new-invoice-summary');
  for (const text of ['$200.00', 'Tax (7.25%)', '$14.50', '$239.50']) await expect(summary).toContainText(text);

  await form.getByRole('button', { name: 'Create invoice' }).click();
  const band = form.getByRole('group', { name: 'Email this invoice?' });
  await expect(band).toContainText('nadia@example.com');
  const posted = page.waitForRequest((request) => request.method() === 'POST' && request.url().endsWith('/api/v1/invoices'));
  await band.getByRole('button', { name: 'Create & email' }).click();
  const body = (await posted).postDataJSON() as { fallback_tax_rate: string; line_items: Array<{ line_tax: number }> };
  expect(body.fallback_tax_rate).toBe('0.0725');
  expect(body.line_items.map((line) => line.line_tax)).toEqual([7.25, 7.25]);
  await expect(form).toBeHidden();
  const [created] = await byCustomer('Nadia Brooks');
  await expectToast(page, `${created.invoice_number} created and emailed to nadia@example.com.`, { timeout: 30_000 });
  const outbox = (await control('GET', 'invoice-outbox')) as Array<{ invoice_number: string }>;
  expect(outbox.filter((mail) => mail.invoice_number === created.invoice_number)).toHaveLength(1);

  const next = await newInvoice(page);
  await expect(next.getByRole('combobox', { name: 'Tax zone' }).locator('option:checked')).toHaveText('Capital Metro (7.25%)');
  await next.getByRole('combobox', { name: 'Saved custom items' }).selectOption({ label: 'Delivery - $100.00' });
  await expect(next.getByRole('textbox', { name: 'Custom item description' })).toHaveValue('Delivery');
  await next.getByRole('combobox', { name: 'Tax zone' }).selectOption({ label: 'Texas (6.25%)' });
  await next.getByRole('button', { name: 'Close' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Discard' }).click();
  const third = await newInvoice(page);
  await expect(third.getByRole('combobox', { name: 'Tax zone' }).locator('option:checked')).toHaveText('Texas (6.25%)');
});

test('a create whose issue step fails is kept as a draft, and the retries issue that same invoice, also after a failed update', async ({ page }) => {
  await openInvoices(page, TEXAS);
  const form = await newInvoice(page);
  await form.getByRole('button', { name: 'New customer' }).click();
  await fillContact(form, 'Owen Retry');
  await addCustomRow(form, 'Consulting hour', '60');
  const createWithoutEmail = async () => {
    await form.getByRole('button', { name: 'Create invoice' }).click();
    await form.getByRole('group', { name: 'Email this invoice?' }).getByRole('button', { name: 'Create without email' }).click();
  };

  const stopFailingIssue = await failRequests(page, '**/api/v1/invoices/*/status', 'POST');
  await createWithoutEmail();
  const savedAsDraft = form.getByRole('alert').filter({ hasText: 'was saved as a draft' });
  await expect(savedAsDraft).toBeVisible();
  await stopFailingIssue();
  const [stored] = await byCustomer('Owen Retry');
  await expect(savedAsDraft).toContainText(`${stored.invoice_number} was saved as a draft, but it couldn’t be created:`);
  await expect(savedAsDraft).toContainText('Fix it and try again — the same invoice will be created, not a new one.');

  const stopFailingUpdate = await failRequests(page, '**/api/v1/invoices/*', 'PUT');
  await createWithoutEmail();
  await expect(form.locator('.new-invoice-error')).toBeVisible({ timeout: 15_000 });
  await expect(form).toBeVisible();
  await stopFailingUpdate();

  await createWithoutEmail();
  await expect(form).toBeHidden();
  await expectToast(page, `${stored.invoice_number} created — pending until it's emailed.`);
  const after = await byCustomer('Owen Retry');
  expect(after).toEqual([expect.objectContaining({ id: stored.id, status: 'sent' })]);
});

test('scanning adds a row, raises it within the stock and refuses beyond; a product with store serials needs one to create', async ({ page }) => {
  await openInvoices(page);
  const form = await newInvoice(page);
  const scanBox = form.getByRole('textbox', { name: 'Barcode or SKU' });
  for (let scan = 0; scan < 3; scan += 1) {
    await scanBox.fill('QMH-5020');
    await scanBox.press('Enter');
  }
  const rags = form.locator('.new-invoice-line').filter({ has: page.getByRole('combobox', { name: 'Product' }) });
  await expect(rags).toHaveCount(1);
  await expect(rags.getByRole('spinbutton', { name: 'Quantity' })).toHaveValue('3');
  await scanBox.fill('QMH-5020');
  await scanBox.press('Enter');
  await expect(form.getByRole('alert').filter({ hasText: 'only 3 in stock' })).toHaveText('Shop Rags, Box of 50 — only 3 in stock.');
  await expect(rags.getByRole('spinbutton', { name: 'Quantity' })).toHaveValue('3');

  await scanBox.fill('012345678905');
  await form.getByRole('button', { name: 'Add', exact: true }).click();
  await expect(form.locator('.new-invoice-line')).toHaveCount(2);
  await fillContact(form, 'Sara Serial');
  await form.getByRole('button', { name: 'Create invoice' }).click();
  await expect(form.getByText('Choose a serial for Cordless Impact Driver.')).toBeVisible();
  const serial = form.locator('.new-invoice-line').nth(1).getByRole('combobox', { name: 'Serial number' });
  await expect(serial).toHaveAttribute('placeholder', 'Choose a serial');
  await serial.fill('SN-QMH1042-0001');
  await expect(form.getByText('Choose a serial for Cordless Impact Driver.')).toBeHidden();
});

test('speaks Spanish: the state zone, the contact asked for on create and the scan message', async ({ page }) => {
  await openInvoices(page, TEXAS, 'es');
  const form = await newInvoice(page, 'Nueva factura');
  await expect(form.getByRole('combobox', { name: 'Zona fiscal' }).locator('option:checked')).toHaveText('Texas (6.25%)');
  await form.getByRole('textbox', { name: 'Nombre del cliente' }).fill('Lucía Pérez');
  await addCustomRow(form, 'Instalación', '40', '1', 'Agregar artículo personalizado', CUSTOM_ES);
  await form.getByRole('button', { name: 'Crear factura' }).click();
  for (const message of ['Ingresa el correo del cliente.', 'Ingresa el teléfono del cliente.', 'Ingresa la dirección del cliente.']) await expect(form.getByText(message)).toBeVisible();
  const scanBox = form.getByRole('textbox', { name: 'Código de barras o SKU' });
  await scanBox.fill('nada');
  await scanBox.press('Enter');
  await expect(form.getByRole('alert').filter({ hasText: 'nada' })).toBeVisible();
  await expect(form.getByRole('alert').filter({ hasText: 'nada' })).not.toContainText('No inventory product');
});
