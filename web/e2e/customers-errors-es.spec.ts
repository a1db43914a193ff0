import { expect, test, type Page, type Route } from '@playwright/test';
import { englishLeftovers } from './support/englishLeftovers';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteSection } from './support/openSuiteInventory';

// In Spanish, a failure of the customers service reads in Spanish, whatever the service or the network said.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const CUSTOMER = { name: 'Ana Castillo', company: null, email: 'ana@shop.example', phone: '+1 215 555-0101', city: 'Erie', state: 'PA', address: null, status: 'ACTIVE' };

let owner: Owner;

test.use({ viewport: { width: 1280, height: 800 } });

test.beforeAll(async () => {
  owner = await newWorkspaceOwner('customers-es');
  await owner.api('POST', '/api/v1/customers', CUSTOMER);
});

const openCustomers = (page: Page) => openSuiteSection(page, owner.username, 'es', { en: 'Customers', es: 'Clientes' });

/** The directory's read (not its writes, nor the invoices it counts) meets the failure. */
const failDirectoryRead = (page: Page, fail: (route: Route) => Promise<void>) =>
  page.route('**/api/v1/customers', (route) => (route.request().method() === 'GET' ? fail(route) : route.continue()));

test('an e-mail another customer took meanwhile is refused in Spanish', async ({ page }) => {
  await openCustomers(page);
  await page.getByRole('searchbox', { name: 'Buscar clientes' }).fill('Ana');
  await page.locator('.cus-table tbody tr').first().click();
  await page.getByRole('dialog', { name: 'Detalles del cliente' }).getByRole('button', { name: 'Editar' }).click();
  // Stored after the directory loaded, so the form cannot know it and the service refuses it (409).
  await owner.api('POST', '/api/v1/customers', { ...CUSTOMER, name: 'Llegó Después', email: 'tarde@shop.example' });
  const form = page.getByRole('dialog', { name: 'Editar cliente' });
  await form.getByLabel('Correo electrónico').fill('tarde@shop.example');
  await form.getByRole('button', { name: 'Guardar cambios' }).click();
  await expect(page.getByRole('alert').filter({ hasText: 'No se pudo guardar a Ana Castillo: Otro cliente ya usa este correo.' })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);
  await expect(page.getByText('Another customer already uses this email.')).toHaveCount(0);
});

const FAILURES: ReadonlyArray<[kind: string, fail: (route: Route) => Promise<void>, reason: string]> = [
  ['a 500', (route) => route.fulfill({ status: 500, contentType: 'application/json', body: JSON.stringify({ error: 'internal', message: 'Internal Server Error' }) }), 'El servicio no pudo completar la solicitud. Inténtalo de nuevo.'],
  ['a network failure', (route) => route.abort('failed'), 'No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.'],
];

for (const [kind, fail, reason] of FAILURES) {
  test(`the directory’s read failing with ${kind} is told in Spanish`, async ({ page }) => {
    await failDirectoryRead(page, fail);
    await openCustomers(page);
    await expect(page.getByRole('alert').filter({ hasText: `No se pudieron cargar los clientes. ${reason}` })).toBeVisible({ timeout: 30_000 });
    expect(await englishLeftovers(page)).toEqual([]);
    await expect(page.getByText('Internal Server Error')).toHaveCount(0);
  });
}
