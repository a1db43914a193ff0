import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';
import { idTokenOf } from './support/idTokenOf';
import { STAND_IN } from './support/standIn';

// Max owns Northwind Studio, which no other test changes.
const USER = 'max.multi';
const WORKSPACE = 'northwind-studio';

let harness: Awaited<ReturnType<typeof startHarness>>;
let token: string;

test.beforeAll(async () => {
  [harness, token] = await Promise.all([startHarness('documents-harness'), idTokenOf(USER)]);
});
test.afterAll(async () => harness?.close());

async function openHarness(page: Page): Promise<string> {
  await page.addInitScript((idToken) => {
    window.__QMH_TEST_ID_TOKEN__ = idToken;
  }, token);
  await page.goto(`${harness.url}?workspace=${WORKSPACE}`);
  await expect(page.getByText('Profile: ready')).toBeVisible();
  return (await page.getByTestId('workspace-id').textContent())!;
}

/** A picture drawn by the page itself, as the bytes of a file of that type. */
async function picture(page: Page, width: number, height: number, type: string): Promise<Buffer> {
  const dataUrl = await page.evaluate(
    ({ width, height, type }) => {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d')!;
      context.fillStyle = '#1d6f8a';
      context.fillRect(0, 0, width, height);
      context.fillStyle = '#fff';
      context.fillRect(width / 4, height / 4, width / 2, height / 2);
      return canvas.toDataURL(type);
    },
    { width, height, type },
  );
  return Buffer.from(dataUrl.split(',')[1], 'base64');
}

async function profileAtStandIn(workspaceId: string): Promise<{ has_logo: boolean }> {
  const response = await fetch(`${STAND_IN}/api/v1/workspaces/${workspaceId}`, { headers: { Authorization: `Bearer ${token}` } });
  return response.json();
}

test('uploads a logo through its one-time address, shows it decoded at most 720 wide, brands documents with it, and removes it', async ({ page }, testInfo) => {
  const workspaceId = await openHarness(page);
  await page.getByLabel('Logo file').setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: await picture(page, 1440, 360, 'image/png') });
  await expect(page.getByRole('status')).toHaveText('Logo uploaded');

  const shown = page.getByRole('img', { name: 'Workspace logo' });
  await expect(shown).toBeVisible();
  expect(await shown.evaluate((image: HTMLImageElement) => [image.naturalWidth, image.naturalHeight, image.src.slice(0, 22)])).toEqual([
    720,
    180,
    'data:image/png;base64,',
  ]);
  expect(await profileAtStandIn(workspaceId)).toMatchObject({ has_logo: true });
  await page.screenshot({ path: testInfo.outputPath('logo-uploaded.png') });

  await page.getByRole('button', { name: 'Preview sheet' }).click();
  const dialog = page.getByRole('dialog', { name: 'Product sheet' });
  await expect(dialog.getByRole('img', { name: 'Page 1 of 2' })).toBeVisible({ timeout: 30_000 });
  await page.screenshot({ path: testInfo.outputPath('logo-in-document.png') });
  const [download] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: 'Download PDF' }).click()]);
  const chunks: Buffer[] = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk as Buffer);
  expect(Buffer.concat(chunks).toString('latin1')).toMatch(/\/Width 720\s*\/Height 180|\/Height 180\s*\/Width 720|\/Width 720[\s\S]{0,80}\/Height 180/);
  await page.keyboard.press('Escape');

  await page.getByRole('button', { name: 'Remove logo' }).click();
  await expect(page.getByRole('status')).toHaveText('Logo removed');
  await expect(shown).toHaveCount(0);
  expect(await profileAtStandIn(workspaceId)).toMatchObject({ has_logo: false });
});

test('refuses a GIF before sending anything', async ({ page }) => {
  await openHarness(page);
  const sent: string[] = [];
  page.on('request', (request) => {
    if (request.url().includes('/logo')) sent.push(request.url());
  });
  await page.getByLabel('Logo file').setInputFiles({ name: 'logo.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') });
  await expect(page.getByRole('status')).toHaveText('Use a PNG, JPEG or WebP image.');
  expect(sent).toEqual([]);
});
