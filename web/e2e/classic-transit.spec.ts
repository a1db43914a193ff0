import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { fakeHostInitScript, type FakeHostScript } from '../core/host/testing/fakeHostInitScript';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The older transit page in a workspace of its own: one product with three units held at Repair.
type Call = { name: string; args: Record<string, unknown> };
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const TEMP_DIR = '/tmp/qmh-fake-temp';
const RECEIPT_FILE = new RegExp(`^${TEMP_DIR}/transit-receipt-TR-\\d{8}-[A-Z0-9]{6}-\\d{13}\\.pdf$`);
const hostOf = (printFails: boolean): FakeHostScript => ({
  results: { 'plugin:path|resolve_directory': TEMP_DIR, 'plugin:fs|write_file': null, 'plugin:opener|open_path': null, ...(printFails ? {} : { print_pdf: null }) },
  errors: printFails ? { print_pdf: 'Failed to run osascript: not found' } : {},
  joinPaths: true,
  passHttp: true,
});

let owner: Owner;
let drill: string;

test.describe.configure({ mode: 'serial' });
test.use({ viewport: { width: 1280, height: 800 } });

test.beforeAll(async () => {
  owner = await newWorkspaceOwner('ctransit');
  drill = ((await owner.classicApi('POST', '/api/v1/products', { name: 'Cordless Drill', price: 89, quantity: 5 })) as { product_id: string }).product_id;
  const { locations } = (await owner.classicApi('GET', '/api/v1/transit/locations')) as { locations: Array<{ location_id: string }> };
  await owner.classicApi('POST', '/api/v1/transit/move', { tenant_inventory_id: drill, source: 'INVENTORY', destination: locations[0].location_id, quantity: 3 });
});

async function openTransit(page: Page, host?: FakeHostScript) {
  if (host) await page.addInitScript(fakeHostInitScript, host);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/transit');
  await expect(page.getByRole('heading', { level: 1, name: 'Transit' })).toBeVisible();
  await expect(page.getByRole('article', { name: 'Repair' })).toBeVisible();
}

const hostCalls = (page: Page) => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);
const panel = (page: Page, name: string) => page.getByRole('region', { name, exact: true });
const toast = (page: Page, text: string) => page.getByRole('alert').filter({ hasText: text });

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path, fullPage: true });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

async function viewHistory(page: Page, rows: number) {
  const history = panel(page, 'Movement History');
  await history.getByLabel('Product ID').fill(drill);
  await history.getByRole('button', { name: 'View History' }).click();
  await expect(history.getByRole('row')).toHaveCount(rows + 1);
  return history;
}

test('manages locations, moves 2.7 as 2 between them and prints the receipt through the host', async ({ page }, testInfo) => {
  await openTransit(page, hostOf(false));
  const locations = panel(page, 'Transit Locations');
  const repairRow = locations.getByRole('listitem').filter({ hasText: 'Repair' });
  await expect(repairRow.getByText('Built-in')).toBeVisible();
  await expect(repairRow.getByRole('button', { name: 'Edit' })).toBeDisabled();
  await expect(repairRow.getByRole('button', { name: 'Delete' })).toBeDisabled();

  await locations.getByRole('button', { name: 'Create Location' }).click();
  await expect(toast(page, 'Enter a location name.')).toBeVisible();
  for (const name of ['Dock', 'Old shed']) {
    await locations.getByLabel('New location name').fill(`  ${name} `);
    await locations.getByRole('button', { name: 'Create Location' }).click();
    await expect(toast(page, `Created transit location "${name}".`)).toBeVisible();
    await expect(locations.getByLabel('New location name')).toHaveValue('');
  }
  const shed = locations.getByRole('listitem').filter({ hasText: 'Old shed' });
  await shed.getByRole('button', { name: 'Edit' }).click();
  await locations.getByLabel('Rename Old shed').fill('Shed');
  await locations.getByRole('button', { name: 'Save' }).click();
  await expect(toast(page, 'Renamed transit location to "Shed".')).toBeVisible();
  await locations.getByRole('listitem').filter({ hasText: 'Shed' }).getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete transit location' });
  await expect(confirm).toContainText('Delete transit location "Shed"? This cannot be undone.');
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await expect(toast(page, 'Deleted transit location "Shed".')).toBeVisible();
  await expect(confirm).toBeHidden();
  await expect(page.getByRole('article', { name: 'Shed' })).toHaveCount(0);

  const between = panel(page, 'Move Between Locations');
  await between.getByLabel('Product ID').fill(drill);
  await between.getByLabel('Source location').selectOption({ label: 'Repair' });
  await between.getByLabel('Destination location').selectOption({ label: 'Repair' });
  await between.getByRole('button', { name: 'Move Between Locations' }).click();
  await expect(toast(page, 'Source and destination must be different locations.')).toBeVisible();
  await between.getByLabel('Destination location').selectOption({ label: 'Dock' });
  await between.getByLabel('Quantity').fill('2.7');
  await between.getByRole('button', { name: 'Move Between Locations' }).click();
  await expect(toast(page, `Moved 2 unit(s) of ${drill} from Repair to Dock.`)).toBeVisible();
  await expect(between.getByLabel('Quantity')).toHaveValue('1');
  await expect(page.getByRole('article', { name: 'Dock' }).getByRole('row', { name: new RegExp(drill) })).toContainText('2');

  const today = new Date().toISOString().slice(0, 10).replace(/-/g, '');
  const ready = page.getByRole('region', { name: 'Transit Receipt Ready' });
  await expect(ready).toContainText(new RegExp(`TR-${today}-[A-Z0-9]{6} — 2 item\\(s\\) from Repair → Dock`));
  await shoot(page, testInfo, 'classic-transit-light-en');
  await ready.getByRole('button', { name: 'Print Transit Receipt' }).click();
  await expect.poll(async () => (await hostCalls(page)).some((call) => call.name === 'print_pdf'), { timeout: 30_000 }).toBe(true);
  const calls = await hostCalls(page);
  const written = calls.find((call) => call.name === 'plugin:fs|write_file')!;
  expect(written.args.path).toMatch(RECEIPT_FILE);
  expect(atob(written.args.data as string).slice(0, 5)).toBe('%PDF-');
  expect(calls.find((call) => call.name === 'print_pdf')!.args).toEqual({ path: written.args.path });
  expect(calls.some((call) => call.name === 'plugin:opener|open_path')).toBe(false);
  await ready.getByRole('button', { name: 'Dismiss' }).click();
  await expect(ready).toBeHidden();

  // Back to stock leaves no receipt; the shown history follows the move.
  await viewHistory(page, 2);
  const back = panel(page, 'Move to Inventory');
  await back.getByLabel('Product ID').fill(drill);
  await back.getByLabel('Source location').selectOption({ label: 'Dock' });
  await back.getByLabel('Quantity').fill('0.5');
  await back.getByRole('button', { name: 'Move to Inventory' }).click();
  await expect(toast(page, 'Enter a quantity of 1 or more.')).toBeVisible();
  await back.getByLabel('Quantity').fill('1');
  await back.getByRole('button', { name: 'Move to Inventory' }).click();
  await expect(toast(page, `Moved 1 unit(s) of ${drill} from Dock to Inventory.`)).toBeVisible();
  const history = panel(page, 'Movement History');
  await expect(history.getByRole('row')).toHaveCount(4);
  await expect(history.getByRole('row').nth(1)).toContainText(/DockInventory1/);
  await expect(ready).toBeHidden();
  const product = (await owner.classicApi('GET', `/api/v1/products/${drill}`)) as { quantity: number; in_transit_quantity: number };
  expect(product).toMatchObject({ quantity: 3, in_transit_quantity: 2 });
});

test("opens a past movement's receipt in the viewer when the host's printing refuses", async ({ page }, testInfo) => {
  await openTransit(page, hostOf(true));
  const history = await viewHistory(page, 3);
  await shoot(page, testInfo, 'classic-transit-history-en');
  await history.getByRole('row').nth(3).getByRole('button', { name: 'Receipt' }).click();
  await expect.poll(async () => (await hostCalls(page)).some((call) => call.name === 'plugin:opener|open_path'), { timeout: 30_000 }).toBe(true);
  const calls = await hostCalls(page);
  const written = calls.find((call) => call.name === 'plugin:fs|write_file')!;
  expect(written.args.path).toMatch(RECEIPT_FILE);
  expect(calls.find((call) => call.name === 'plugin:opener|open_path')!.args).toEqual({ path: written.args.path });
  await expect(page.getByRole('alert')).toHaveCount(0);
});

test('opens the receipt in a new tab in the browser', async ({ page }) => {
  await openTransit(page);
  const history = await viewHistory(page, 3);
  const [tab] = await Promise.all([page.waitForEvent('popup'), history.getByRole('row').nth(1).getByRole('button', { name: 'Receipt' }).click()]);
  expect(tab.url()).toMatch(/^blob:/);
});
