import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { shootBothThemes } from './support/shootBothThemes';
import { joinGroup, signIn, withFault } from './support/standIn';

// The older audit page in a workspace of its own: 25 serial meters in "Meters" and 51 audits already run.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Detail = { status: string; verified: Array<{ store_serial: string }>; unaccounted: Array<{ store_serial: string }> };

const METERS = 25;
const EARLIER_AUDITS = 51;

let manager: Owner;
let serials: string[];

test.describe.configure({ mode: 'serial', timeout: 120_000 });
test.use({ viewport: { width: 1280, height: 800 } });

test.beforeAll(async () => {
  manager = await newWorkspaceOwner('caudit');
  const category = (await manager.api('POST', '/api/v1/categories', { name: 'Meters' })) as { id: string };
  const meter = (await manager.api('POST', '/api/v1/products', {
    sku: 'MTR-1',
    sales_description: 'Laser Distance Meter',
    quantity: METERS,
    category_id: category.id,
  })) as { id: string };
  const generated = (await manager.api('POST', `/api/v1/products/${meter.id}/serials/generate`, { count: METERS })) as Array<{ store_serial: string }>;
  serials = generated.map((unit) => unit.store_serial);
  for (let i = 0; i < EARLIER_AUDITS; i++) await manager.classicApi('POST', '/api/v1/audits', { scope: 'all', category: null });
  await joinGroup(manager.username, 'Managers');
});

async function openAuditPage(page: Page) {
  await signIn(page, manager.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/audit');
  await expect(page.getByRole('heading', { level: 1, name: 'Inventory Audit' })).toBeVisible();
}

const historyRows = (page: Page) => page.getByRole('region', { name: 'Audit history' }).getByRole('row').filter({ has: page.getByRole('cell') });
const unitTable = (page: Page, title: string) => page.getByRole('region', { name: new RegExp(`^${title} \\(`) });
const summaryCard = (page: Page, label: string) => page.getByRole('list', { name: 'Audit summary' }).getByRole('listitem', { name: label });
const scanInput = (page: Page) => page.getByLabel('Scan a unit');
const toast = (page: Page, text: string) => page.getByRole('alert').filter({ hasText: text });

async function scan(page: Page, code: string) {
  await scanInput(page).fill(code);
  await scanInput(page).press('Enter');
}

test('staff are sent to the launcher', async ({ page }) => {
  await signIn(page, 'sam.staff');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/audit');
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(page.getByRole('heading', { name: 'Inventory Audit' })).toHaveCount(0);
});

test('a manager pages the audit history', async ({ page }, testInfo) => {
  await openAuditPage(page);
  await expect(historyRows(page)).toHaveCount(50);
  await shootBothThemes(page, (theme) => testInfo.outputPath(`classic-audit-history-${theme}.png`));
  await page.getByRole('button', { name: 'Next' }).click();
  await expect(page.getByText('Page 2')).toBeVisible();
  await expect(historyRows(page)).toHaveCount(EARLIER_AUDITS - 50);
  await expect(page.getByRole('button', { name: 'Next' })).toBeDisabled();
  await page.getByRole('button', { name: 'Prev' }).click();
  await expect(page.getByText('Page 1')).toBeVisible();
  await expect(historyRows(page)).toHaveCount(50);
});

test('a manager counts a category: a full scan queue, a scan answered late, a refused mark and completion', async ({ page }, testInfo) => {
  await openAuditPage(page);
  await page.getByLabel('Scope').selectOption('category');
  await expect(page.getByRole('button', { name: 'Start audit' })).toBeDisabled();
  await page.getByRole('textbox', { name: 'Category' }).fill('Meters');
  await page.getByRole('button', { name: 'Start audit' }).click();
  await expect(toast(page, 'started.')).toBeVisible();
  await expect(unitTable(page, 'Unaccounted')).toHaveAccessibleName(`Unaccounted (${METERS})`);
  await expect(scanInput(page)).toBeFocused();
  const auditId = ((await manager.classicApi('GET', '/api/v1/audits?limit=1')) as { audits: Array<{ audit_id: string }> }).audits[0].audit_id;
  const detail = () => manager.classicApi('GET', `/api/v1/audits/${auditId}`) as Promise<Detail>;
  const submitScan = `/api/v1/audits/${auditId}/submit-scan`;

  // While the first scan waits at the service, 20 codes queue and the 21st is refused.
  await withFault({ path: submitScan, workspace: manager.workspaceId, delay_ms: 6_000, times: 1 }, async () => {
    await scan(page, serials[0]);
    for (const code of serials.slice(1, 21)) await scan(page, code);
    await scan(page, serials[21]);
    await expect(page.getByText('Scan queue full. Try again.')).toBeVisible();
    await expect(scanInput(page)).toHaveValue(serials[21]);
  });
  // Twenty scans one after another: slower than one check's wait on a busy machine.
  await expect(unitTable(page, 'Verified')).toHaveAccessibleName('Verified (21)', { timeout: 30_000 });
  await scanInput(page).press('Enter');
  await expect(unitTable(page, 'Verified')).toHaveAccessibleName('Verified (22)');

  // The service records the scan at once and answers after the page gave up: the audit is read again.
  const late = serials[22];
  await withFault({ path: submitScan, workspace: manager.workspaceId, delay_ms: 11_000, delay_after_handling: true, times: 1 }, async () => {
    await scan(page, late);
    await expect(page.getByText('Scan failed. Try again.')).toBeVisible({ timeout: 20_000 });
    await expect(scanInput(page)).toHaveValue(late);
    await expect(unitTable(page, 'Verified')).toHaveAccessibleName('Verified (23)');
    await expect(unitTable(page, 'Verified').getByRole('cell', { name: late, exact: true })).toBeVisible();
    await expect(summaryCard(page, 'Verified')).toContainText('23');
  });
  await scanInput(page).press('Enter');
  await expect(page.getByText(`Already scanned — Laser Distance Meter — ${late} at`)).toBeVisible();
  await expect(summaryCard(page, 'Verified')).toContainText('23');
  await expect(summaryCard(page, 'Unaccounted')).toContainText('2');

  // A mark the service refuses goes back to Unaccounted.
  const kept = serials[23];
  await withFault({ path: `/api/v1/audits/${auditId}/mark-missing`, workspace: manager.workspaceId, status: 500, times: 1 }, async () => {
    await page.getByRole('button', { name: `Mark missing ${kept}` }).click();
    await expect(page.getByText('Could not update the unit. Please try again.')).toBeVisible();
  });
  await expect(unitTable(page, 'Missing')).toHaveAccessibleName('Missing (0)');
  await expect(unitTable(page, 'Unaccounted').getByRole('cell', { name: kept, exact: true })).toBeVisible();
  expect((await detail()).unaccounted.map((unit) => unit.store_serial)).toContain(kept);
  await shootBothThemes(page, (theme) => testInfo.outputPath(`classic-audit-session-${theme}.png`), { fullPage: true });

  await page.getByRole('button', { name: 'Complete audit' }).click();
  const confirmation = page.getByRole('alertdialog', { name: 'Complete this audit?' });
  await expect(confirmation).toContainText('2 units are still unaccounted for. Completing this audit records them as unaccounted and closes the count.');
  await confirmation.getByRole('button', { name: 'Complete audit' }).click();
  await expect(toast(page, 'Audit completed.')).toBeVisible();
  await expect(scanInput(page)).toHaveCount(0);
  await expect(page.getByRole('button', { name: `Mark missing ${kept}` })).toHaveCount(0);
  const closed = await detail();
  expect(closed.status).toBe('completed');
  expect(closed.verified).toHaveLength(23);
  expect(closed.unaccounted).toHaveLength(2);
});
