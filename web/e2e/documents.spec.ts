import { expect, test, type Page } from '@playwright/test';
import { fakeHostInitScript, type FakeHostScript } from '../core/host/testing/fakeHostInitScript';
import { startHarness } from './support/harnessServer';
import { idTokenOf } from './support/idTokenOf';

type Call = { name: string; args: Record<string, unknown> };

// The PDF engine and renderer load on first use; building and drawing takes seconds on a slow machine.
const PDF_READY_MS = 30_000;

let harness: Awaited<ReturnType<typeof startHarness>>;
let token: string;

test.beforeAll(async () => {
  [harness, token] = await Promise.all([startHarness('documents-harness'), idTokenOf('olivia.owner')]);
});
test.afterAll(async () => harness?.close());

async function openPreview(page: Page, host?: FakeHostScript) {
  await page.addInitScript((idToken) => {
    window.__QMH_TEST_ID_TOKEN__ = idToken;
  }, token);
  if (host) await page.addInitScript(fakeHostInitScript, host);
  await page.goto(harness.url);
  await expect(page.getByText('Profile: ready')).toBeVisible();
  await page.getByRole('button', { name: 'Preview sheet' }).click();
  const dialog = page.getByRole('dialog', { name: 'Product sheet' });
  await expect(dialog.getByRole('img', { name: 'Page 2 of 2' })).toBeVisible({ timeout: PDF_READY_MS });
  return dialog;
}

const hostCalls = (page: Page) => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);

test('previews both variants and downloads the chosen one', async ({ page }, testInfo) => {
  const dialog = await openPreview(page);
  await expect(dialog.getByRole('img', { name: 'Page 1 of 2' })).toHaveJSProperty('width', 816);
  await expect(dialog.getByRole('button', { name: 'With prices' })).toHaveAttribute('aria-pressed', 'true');
  await page.screenshot({ path: testInfo.outputPath('pdf-preview.png') });

  await dialog.getByRole('button', { name: 'Without prices' }).click();
  await expect(dialog.getByRole('img', { name: 'Page 2 of 2' })).toBeVisible({ timeout: PDF_READY_MS });
  await expect(dialog.getByRole('img')).toHaveCount(2);

  const [download] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: 'Download PDF' }).click()]);
  expect(download.suggestedFilename()).toBe('sheet-plain.pdf');
  const bytes = await download.createReadStream().then(async (stream) => {
    const chunks: Buffer[] = [];
    for await (const chunk of stream) chunks.push(chunk as Buffer);
    return Buffer.concat(chunks);
  });
  expect(bytes.subarray(0, 5).toString('latin1')).toBe('%PDF-');
  await expect(page.getByRole('status')).toHaveText('Downloaded');

  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
});

test('prints in a browser through a hidden frame', async ({ page }) => {
  const dialog = await openPreview(page);
  await dialog.getByRole('button', { name: 'Print' }).click();
  const frame = page.locator('iframe[aria-hidden="true"]');
  await expect(frame).toHaveAttribute('src', /^blob:/);
  await expect(dialog.getByRole('button', { name: 'Print' })).toBeEnabled();
});

const TEMP = '/run/user/0/qmh-tmp';
const PRINT_PATH = `${TEMP}/print.pdf`;
const printingHost = (printFails: boolean): FakeHostScript => ({
  results: {
    'plugin:path|resolve_directory': TEMP,
    'plugin:path|join': PRINT_PATH,
    'plugin:fs|write_file': null,
    'plugin:opener|open_path': null,
    ...(printFails ? {} : { print_pdf: null }),
  },
  errors: printFails ? { print_pdf: 'Failed to run osascript: No such file or directory' } : {},
});

for (const printFails of [false, true]) {
  test(`prints inside the host through the temporary folder${printFails ? ', opening the file when print_pdf refuses' : ''}`, async ({ page }) => {
    const dialog = await openPreview(page, printingHost(printFails));
    await dialog.getByRole('button', { name: 'Print' }).click();
    await expect(dialog.getByRole('button', { name: 'Print' })).toBeEnabled();
    const calls = await hostCalls(page);
    const join = calls.find((call) => call.name === 'plugin:path|join')!;
    expect(join.args.paths).toEqual([TEMP, expect.stringMatching(/^\d{13}-sheet-full\.pdf$/)]);
    expect(calls.map((call) => [call.name, call.args?.path])).toEqual([
      ['plugin:path|resolve_directory', undefined],
      ['plugin:path|join', undefined],
      ['plugin:fs|write_file', PRINT_PATH],
      ['print_pdf', PRINT_PATH],
      ...(printFails ? [['plugin:opener|open_path', PRINT_PATH]] : []),
    ]);
    const written = calls.find((call) => call.name === 'plugin:fs|write_file')!;
    expect(Buffer.from(written.args.data as string, 'base64').subarray(0, 5).toString('latin1')).toBe('%PDF-');
    await expect(dialog.getByRole('alert')).toHaveCount(0);
  });
}

test('saves inside the host where the native dialog says, and a cancelled dialog saves nothing', async ({ page }) => {
  const dialog = await openPreview(page, { results: { 'plugin:dialog|save': '/home/olivia/Documents/sheet-full.pdf', 'plugin:fs|write_file': null } });
  await dialog.getByRole('button', { name: 'Download PDF' }).click();
  await expect(page.getByRole('status')).toHaveText('Downloaded');
  const calls = await hostCalls(page);
  expect(calls.find((call) => call.name === 'plugin:dialog|save')!.args).toEqual({
    defaultPath: 'sheet-full.pdf',
    filters: [{ name: 'PDF', extensions: ['pdf'] }],
  });
  expect(calls.find((call) => call.name === 'plugin:fs|write_file')!.args.path).toBe('/home/olivia/Documents/sheet-full.pdf');
});

test('a cancelled native save dialog neither downloads nor counts as saved', async ({ page }) => {
  const dialog = await openPreview(page, { results: { 'plugin:dialog|save': null } });
  let downloaded = false;
  page.on('download', () => (downloaded = true));
  await dialog.getByRole('button', { name: 'Download PDF' }).click();
  await expect(dialog.getByRole('button', { name: 'Download PDF' })).toBeEnabled();
  expect((await hostCalls(page)).map((call) => call.name)).not.toContain('plugin:fs|write_file');
  await expect(page.getByRole('status')).toHaveText('');
  expect(downloaded).toBe(false);
});
