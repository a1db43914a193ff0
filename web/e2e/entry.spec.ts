import { expect, test } from '@playwright/test';
import { fakeHostInitScript } from '../core/host/testing/fakeHostInitScript';

type Calls = Array<{ name: string }>;

test('inside the desktop host, https requests go to the host and the page’s own files do not', async ({ page }) => {
  await page.addInitScript(fakeHostInitScript, { errors: { 'plugin:http|fetch': 'error sending request for url' } });
  await page.goto('/');
  await page.getByRole('heading', { name: 'Welcome back' }).waitFor();
  const outcome = await page.evaluate(async () => {
    const https = await fetch('https://api.qmh.localhost:8781/health').then(
      () => 'resolved',
      (failure: unknown) => String(failure),
    );
    const own = (await fetch('/index.html')).status;
    return { https, own, calls: (window as unknown as { __QMH_FAKE_HOST_CALLS__: Calls }).__QMH_FAKE_HOST_CALLS__ };
  });
  expect(outcome.https).toContain('error sending request');
  expect(outcome.own).toBe(200);
  expect(outcome.calls.map((call) => call.name).filter((name) => name.startsWith('plugin:http'))).toEqual(['plugin:http|fetch']);
});

test('in a browser, the page has a global Buffer and no host', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('heading', { name: 'Welcome back' }).waitFor();
  const state = await page.evaluate(() => ({
    buffer: (globalThis as unknown as { Buffer?: { from(text: string): { toString(enc: string): string } } }).Buffer?.from('QMH').toString('base64'),
    host: '__QMH_HOST__' in window,
  }));
  expect(state).toEqual({ buffer: 'UU1I', host: false });
});
