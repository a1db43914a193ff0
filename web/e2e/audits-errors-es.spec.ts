import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteSection } from './support/openSuiteInventory';

// In Spanish, each kind of failure of the audits service reads in Spanish, never in the service's English:
// the service's own refusal, an answer that failed, and no answer at all. Each test has a workspace of its own.
test.describe.configure({ timeout: 60_000 });

const AUDIT = { en: 'Audit', es: 'Auditoría' } as const;
const SERVICE_ENGLISH = ['This audit is closed.', 'Internal Server Error', 'Failed to fetch'];

/** A new workspace with one product counted by quantity, its audit section open in Spanish. */
async function openAuditWithLeads(page: Page) {
  const owner = await newWorkspaceOwner('auditerr');
  await owner.api('POST', '/api/v1/products', { sku: 'ERR-1', sales_description: 'Probe Leads', quantity: 4 });
  await openSuiteSection(page, owner.username, 'es', AUDIT);
  return owner;
}

async function startAudit(page: Page) {
  await page.getByRole('button', { name: 'Iniciar auditoría' }).first().click();
  const start = page.getByRole('dialog', { name: 'Iniciar auditoría de mercancía' });
  await start.getByRole('button', { name: 'Iniciar auditoría' }).click();
  return start;
}

/** Types a count for the product in the open count and sends it. */
async function countLeads(page: Page) {
  const count = page.getByRole('dialog', { name: /^AUD-/ });
  const leads = count.getByLabel('Conteo físico de Probe Leads');
  await leads.fill('3');
  await leads.press('Enter');
  return count;
}

async function expectNoServiceEnglish(page: Page) {
  for (const english of SERVICE_ENGLISH) await expect(page.getByText(english)).toHaveCount(0);
}

test('a count cancelled elsewhere refuses a typed count in Spanish (the service’s 409)', async ({ page }) => {
  const owner = await openAuditWithLeads(page);
  await startAudit(page);
  await expect(page.getByRole('dialog', { name: /^AUD-/ }).getByLabel('Conteo físico de Probe Leads')).toBeVisible();
  const [open] = (await owner.api('GET', '/api/v1/audits')) as Array<{ id: string; status: string }>;
  expect(open.status).toBe('in_progress');
  await owner.api('POST', `/api/v1/audits/${open.id}/cancel`, {});

  const count = await countLeads(page);
  await expect(count.getByText('Esta auditoría ya está cerrada. Ciérrala y vuelve a abrirla para ver cómo quedó.')).toBeVisible();
  await expectNoServiceEnglish(page);
});

test('a start the service fails (500) says so in Spanish', async ({ page }) => {
  await openAuditWithLeads(page);
  await page.route('**/api/v1/audits', (route) =>
    route.request().method() === 'POST'
      ? route.fulfill({ status: 500, contentType: 'application/json', body: JSON.stringify({ error: 'internal', message: 'Internal Server Error' }) })
      : route.fallback(),
  );
  const start = await startAudit(page);
  await expect(start.getByRole('alert')).toHaveText('No se pudo iniciar la auditoría: El servicio no pudo completar la solicitud. Inténtalo de nuevo.');
  await expectNoServiceEnglish(page);
});

test('a count that finds no service (network error) says so in Spanish', async ({ page }) => {
  await openAuditWithLeads(page);
  await startAudit(page);
  await expect(page.getByRole('dialog', { name: /^AUD-/ }).getByLabel('Conteo físico de Probe Leads')).toBeVisible();
  await page.route('**/api/v1/audits/*/counts', (route) => route.abort('internetdisconnected'));

  const count = await countLeads(page);
  await expect(count.getByText('No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.')).toBeVisible();
  await expectNoServiceEnglish(page);
});
