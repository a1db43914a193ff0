import { expect, test, type Page } from '@playwright/test';

interface UpdaterHostScript {
  version: string;
  notes: string | null;
  required: boolean;
  contentLength: number;
  chunks: number[];
  /** Whether the install finishes; otherwise it stays downloading. */
  finishes: boolean;
}

/**
 * A host global for Playwright's `addInitScript`: the updater offers `version`, the manifest (read through the
 * host's HTTP client) carries `required`, and the download sends its progress on the channel it is given.
 * It is serialised into the page, so it refers to nothing outside itself.
 */
function fakeUpdaterHost(script: UpdaterHostScript): void {
  const calls: Array<{ name: string; args: unknown }> = [];
  const channels = new Map<number, (message: unknown) => void>();
  const bodiesRead = new Set<number>();
  let nextId = 1;
  const manifest = btoa(JSON.stringify({ version: script.version, required: script.required }));
  const answers: Record<string, (args: Record<string, unknown>) => unknown> = {
    'plugin:app|version': () => '0.5.0-beta.5',
    'plugin:updater|check': () => ({ rid: 7, currentVersion: '0.5.0-beta.5', version: script.version, date: null, body: script.notes, rawJson: {} }),
    'plugin:updater|download_and_install': (args) => {
      const send = channels.get(args.onEvent as number)!;
      send({ event: 'Started', data: { contentLength: script.contentLength } });
      for (const chunkLength of script.chunks) send({ event: 'Progress', data: { chunkLength } });
      if (!script.finishes) return new Promise(() => {});
      send({ event: 'Finished' });
      return null;
    },
    'plugin:process|restart': () => null,
    'plugin:session|get_token': () => null,
    'plugin:http|fetch': () => ({ rid: nextId++ }),
    'plugin:http|fetch_send': (args) => ({
      status: 200,
      statusText: 'OK',
      url: 'https://updates.qmh.localhost:8790/updates/latest.json',
      headers: [['content-type', 'application/json']],
      rid: args.rid,
    }),
    'plugin:http|fetch_read_body': (args) => {
      const rid = args.rid as number;
      if (bodiesRead.has(rid)) return { data: '', done: true };
      bodiesRead.add(rid);
      return { data: manifest, done: false };
    },
  };
  Object.defineProperty(window, '__QMH_FAKE_HOST_CALLS__', { value: calls });
  Object.defineProperty(window, '__QMH_HOST__', {
    value: Object.freeze({
      invoke(name: string, args?: Record<string, unknown>): Promise<unknown> {
        calls.push({ name, args });
        const answer = answers[name];
        if (!answer) return Promise.reject(`Command ${name} not found`);
        return Promise.resolve().then(() => answer(args ?? {}));
      },
      createChannel(onMessage: (message: unknown) => void): number {
        const id = nextId++;
        channels.set(id, onMessage);
        return id;
      },
      closeChannel(id: number) {
        channels.delete(id);
      },
    }),
  });
}

const offer = (fields: Partial<UpdaterHostScript>): UpdaterHostScript => ({
  version: '0.6.0',
  notes: null,
  required: false,
  contentLength: 200,
  chunks: [50, 50],
  finishes: false,
  ...fields,
});

async function startWithUpdate(page: Page, script: UpdaterHostScript) {
  await page.clock.install();
  await page.addInitScript(fakeUpdaterHost, script);
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
  await page.clock.runFor(5_000);
}

const calledNames = (page: Page) =>
  page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Array<{ name: string }> }).__QMH_FAKE_HOST_CALLS__.map((call) => call.name));

test('offers an optional update 5 seconds after start, and shows the download progress', async ({ page }, testInfo) => {
  await startWithUpdate(page, offer({ notes: 'Faster start.\nLabels print in order.' }));
  const pill = page.getByRole('button', { name: 'Update available (v0.6.0)' });
  await expect(pill).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('update-pill.png') });

  await pill.click();
  const dialog = page.getByRole('alertdialog', { name: 'A new version is available' });
  await expect(dialog).toContainText('Version 0.6.0');
  await expect(dialog).toContainText('Labels print in order.');
  await expect(dialog.getByRole('button', { name: 'Install & Restart' })).toBeFocused();
  await page.screenshot({ path: testInfo.outputPath('update-dialog.png') });

  await dialog.getByRole('button', { name: 'Install & Restart' }).click();
  await expect(dialog.getByText('Downloading update — 50%')).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Downloading 50%' })).toBeDisabled();
  await expect(dialog.getByRole('button', { name: 'Later' })).toHaveCount(0);
  await page.screenshot({ path: testInfo.outputPath('update-dialog-downloading.png') });
  await expect(page.getByRole('button', { name: 'Downloading 50%' }).first()).toBeVisible();
});

test('opens a required update by itself, installs it without a click and restarts', async ({ page }, testInfo) => {
  await startWithUpdate(page, offer({ required: true, chunks: [100, 100], finishes: true }));
  const dialog = page.getByRole('alertdialog');
  await expect(dialog).toBeVisible();
  await expect(dialog).toContainText('Version 0.6.0 · Required update');
  await expect(dialog).toContainText('No release notes were provided for this version.');
  await expect(dialog.getByRole('button', { name: 'Later' })).toHaveCount(0);
  await expect.poll(() => calledNames(page)).toContain('plugin:process|restart');
  expect((await calledNames(page)).filter((name) => name === 'plugin:updater|download_and_install')).toHaveLength(1);
  await page.keyboard.press('Escape');
  await expect(dialog).toBeVisible();
  await expect(dialog).toHaveAccessibleName('Update ready to install');
  await page.screenshot({ path: testInfo.outputPath('update-dialog-required.png') });
});

test('stays idle in a browser', async ({ page }) => {
  await page.clock.install();
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
  await page.clock.runFor(6 * 60 * 60 * 1000);
  await expect(page.getByRole('button', { name: /^Update|^Downloading/ })).toHaveCount(0);
});
