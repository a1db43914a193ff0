import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { switchToSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The customers section. Directory flows run in a workspace of their own filled with 25 customers;
// the flows through the invoices read Harbor Goods' sample customers and change nothing there.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const CITIES = ['Erie', 'Philadelphia', 'Pittsburgh'];
const customer = (n: number) => ({
  name: `Client ${String(n).padStart(2, '0')}`,
  company: `Firm ${n}`,
  email: `client${n}@shop.example`,
  phone: `+1 215 555-01${String(n).padStart(2, '0')}`,
  // Philadelphia holds 9 of them, the most.
  city: n <= 9 ? 'Philadelphia' : CITIES[n % 2 === 0 ? 0 : 2],
  state: 'PA',
  address: null,
  status: n % 6 === 0 ? 'INACTIVE' : 'ACTIVE',
});

let owner: Owner;

test.describe.configure({ mode: 'serial' });
test.use({ viewport: { width: 1280, height: 800 } });

test.beforeAll(async () => {
  test.setTimeout(120_000);
  owner = await newWorkspaceOwner('customers');
  await Promise.all(Array.from({ length: 25 }, (_, index) => owner.api('POST', '/api/v1/customers', customer(index + 1))));
});

const TEXTS = {
  en: { nav: 'Main', section: 'Customers', search: 'Search customers', city: 'City', sort: 'Sort', next: 'Next page', active: /Active customers/ },
  es: { nav: 'Principal', section: 'Clientes', search: 'Buscar clientes', city: 'Ciudad', sort: 'Ordenar', next: 'Página siguiente', active: /Clientes activos/ },
};

async function openCustomers(page: Page, username: string) {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: TEXTS.en.nav }).getByRole('button', { name: TEXTS.en.section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: TEXTS.en.section })).toBeVisible();
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

const rows = (page: Page) => page.locator('.cus-table tbody tr');
const drawer = (page: Page) => page.getByRole('dialog', { name: /Customer details|Detalles del cliente/ });

test('cards, the Active card, search, city, sort and pages, then the same screen in Spanish', async ({ page }, testInfo) => {
  const texts = TEXTS.en;
  await openCustomers(page, owner.username);
  await expect(page.getByText('Showing 1–10 of 25')).toBeVisible();
  await expect(page.locator('.metrics')).toContainText('Philadelphia');
  await shoot(page, testInfo, 'customers-en');

  await page.getByRole('button', { name: texts.active }).click();
  await expect(page.getByRole('tab', { selected: true })).toContainText('Active');
  await expect(page.getByText('Showing 1–10 of 21')).toBeVisible();

  await page.getByRole('button', { name: texts.next }).click();
  await page.getByRole('button', { name: texts.next }).click();
  await expect(page.getByText('Page 3 of 3')).toBeVisible();
  await expect(rows(page)).toHaveCount(1);

  await page.getByRole('combobox', { name: texts.city }).selectOption('Erie');
  await expect(page.getByText('Page 1 of 1')).toBeVisible();
  await page.getByRole('combobox', { name: texts.sort }).selectOption('name-desc');
  await expect(rows(page).first()).toContainText('Client 22');
  await page.getByRole('searchbox', { name: texts.search }).fill('client1');
  await expect(rows(page)).toHaveText([/Client 16/, /Client 14/, /Client 10/]);
  // The tabs count over the search and the city, not the tab: Clients 12 and 18 are inactive.
  await expect(page.getByRole('tab')).toHaveText(['All customers 5', 'Active 3', 'Inactive 2']);

  const es = TEXTS.es;
  await switchToSpanish(page);
  await expect(page.getByRole('heading', { level: 1, name: es.section })).toBeVisible();
  await expect(page.getByRole('navigation', { name: es.nav }).getByRole('button', { name: es.section, exact: true })).toBeVisible();
  await expect(page.getByRole('tab')).toHaveText(['Todos los clientes 5', 'Activo 3', 'Inactivo 2']);
  await expect(page.getByText('Página 1 de 1')).toBeVisible();
  await expect(page.getByRole('combobox', { name: es.sort })).toHaveValue('name-desc');
  await page.getByRole('searchbox', { name: es.search }).fill('');
  await page.getByRole('combobox', { name: es.city }).selectOption('all');
  await expect(page.getByText('Mostrando 1–10 de 21')).toBeVisible();
  await page.getByRole('button', { name: es.next }).click();
  await page.getByRole('button', { name: es.next }).click();
  await expect(page.getByText('Página 3 de 3')).toBeVisible();
  await expect(page.getByRole('button', { name: es.active })).toBeVisible();
  await page.getByRole('tab', { name: /Todos los clientes/ }).click();
  await expect(page.getByText('Mostrando 1–10 de 25')).toBeVisible();
  await shoot(page, testInfo, 'customers-es');
});

test('the form’s checks, a new customer’s drawer and a matched e-mail opening that customer', async ({ page }, testInfo) => {
  await openCustomers(page, owner.username);
  await page.getByRole('button', { name: 'New customer' }).first().click();
  const form = page.getByRole('dialog', { name: 'New customer' });
  await form.getByLabel('Full name').fill('Wren Albright');
  await form.getByLabel('Email').fill(' CLIENT3@shop.example ');
  await form.getByLabel('Phone').fill('+1 215 555-0999');
  await form.getByRole('combobox', { name: 'State' }).fill('Pennsylvania');
  await page.getByRole('option', { name: 'Pennsylvania' }).click();
  await form.getByRole('button', { name: 'Create customer' }).click();
  await expect(form.getByRole('alert')).toHaveText('Check the 2 highlighted fields.');
  await expect(form.getByText('Another customer already uses that email.')).toBeVisible();
  await expect(form.getByText('Enter the city.')).toBeVisible();
  await shoot(page, testInfo, 'customer-form-errors');

  await form.getByLabel('Email').fill('wren@shop.example');
  await form.getByLabel('City').fill('Erie');
  await form.getByRole('button', { name: 'Create customer' }).click();
  await expect(form).toBeHidden();
  await expect(drawer(page).getByRole('heading', { name: 'Wren Albright' })).toBeVisible();
  await expect(page.getByRole('status').filter({ hasText: 'Wren Albright added.' })).toBeVisible();
  await expect(drawer(page)).toContainText('Erie, PA');
  await shoot(page, testInfo, 'customer-drawer');
  await drawer(page).getByRole('button', { name: 'Close customer details' }).click();

  // Another screen stored the e-mail after this directory loaded: the service answers that customer.
  await owner.api('POST', '/api/v1/customers', { ...customer(26), name: 'Late Arrival', email: 'late@shop.example' });
  await page.getByRole('button', { name: 'New customer' }).first().click();
  await form.getByLabel('Full name').fill('Someone Else');
  await form.getByLabel('Email').fill('LATE@shop.example');
  await form.getByLabel('Phone').fill('+1 215 555-0000');
  await form.getByLabel('City').fill('Erie');
  await form.getByRole('combobox', { name: 'State' }).fill('Penn');
  await page.getByRole('option', { name: 'Pennsylvania' }).click();
  await form.getByRole('button', { name: 'Create customer' }).click();
  await expect(drawer(page).getByRole('heading', { name: 'Late Arrival' })).toBeVisible();
  await expect(page.getByRole('status').filter({ hasText: 'Late Arrival already uses this email, so that customer is open.' })).toBeVisible();
  const matches = ((await owner.api('GET', '/api/v1/customers')) as Array<{ email: string | null }>).filter((row) => row.email === 'late@shop.example');
  expect(matches).toHaveLength(1);
});

test('deactivating disables New invoice, reactivating enables it, and delete asks first', async ({ page }) => {
  await openCustomers(page, owner.username);
  await page.getByRole('searchbox', { name: 'Search customers' }).fill('Client 05');
  await rows(page).first().click();
  const newInvoice = drawer(page).getByRole('button', { name: 'New invoice' });
  await expect(newInvoice).toBeEnabled();
  await drawer(page).getByRole('button', { name: 'Mark as inactive' }).click();
  await expect(newInvoice).toBeDisabled();
  await expect(newInvoice).toHaveAttribute('title', 'Reactivate the customer to invoice them');
  await expect(page.getByRole('status').filter({ hasText: 'Client 05 is now inactive.' })).toBeVisible();
  await drawer(page).getByRole('button', { name: 'Reactivate customer' }).click();
  await expect(newInvoice).toBeEnabled();

  await drawer(page).getByRole('button', { name: 'Delete customer' }).click();
  await expect(drawer(page)).toContainText('Delete Client 05? Their invoices stay, but the customer leaves this directory.');
  await drawer(page).getByRole('button', { name: 'Delete', exact: true }).click();
  await expect(drawer(page)).toBeHidden();
  await expect(page.getByRole('status').filter({ hasText: 'Client 05 deleted.' })).toBeVisible();
  const left = (await owner.api('GET', '/api/v1/customers')) as Array<{ name: string }>;
  expect(left.map((row) => row.name)).not.toContain('Client 05');
});

test('an invoice in the drawer opens in the invoices section, and New invoice arrives there for the customer', async ({ page }) => {
  await openCustomers(page, 'olivia.owner');
  await page.getByRole('searchbox', { name: 'Search customers' }).fill('Cibao');
  await rows(page).first().click();
  await expect(drawer(page)).toContainText('Invoices in Harbor Main Store');
  const open = drawer(page).getByRole('button', { name: /^Open invoice INV-/ });
  await expect(open).toHaveCount(2);
  const label = (await open.first().getAttribute('aria-label')) ?? '';
  const number = label.replace('Open invoice ', '');
  await open.first().click();
  await expect(page.getByRole('heading', { level: 1, name: 'Invoices' })).toBeVisible();
  await expect(page.locator('#inv-drawer-number')).toHaveText(number);
  await page.getByRole('button', { name: 'Close invoice' }).click();
  await expect(page.locator('#inv-drawer-number')).toBeHidden();

  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Customers', exact: true }).click();
  await page.getByRole('searchbox', { name: 'Search customers' }).fill('Cibao');
  await rows(page).first().click();
  await drawer(page).getByRole('button', { name: 'New invoice' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Invoices' })).toBeVisible();
  const form = page.getByRole('dialog', { name: 'New invoice' });
  await expect(form.getByRole('textbox', { name: 'Customer name' })).toHaveValue(/Cibao/);
});
