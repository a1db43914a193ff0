import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './harnessServer';
import { newWorkspaceOwner } from './newAccount';
import { signIn } from './standIn';

/** Where the CRM flows save their screenshots when asked to (an untracked folder). */
export const CRM_SHOTS = process.env.QMH_CRM_SHOTS;

/** The CRM's flows run in New York time at 1280 × 800, with the harness page served beside the test build. */
export function useCrmHarness(): { url: () => string } {
  test.use({ timezoneId: 'America/New_York', viewport: { width: 1280, height: 800 } });
  let harness: Awaited<ReturnType<typeof startHarness>> | undefined;
  test.beforeAll(async () => {
    harness = await startHarness('apps-harness');
  });
  test.afterAll(async () => harness?.close());
  return { url: () => `${harness!.url}?app=crm` };
}

/** Signs a new workspace owner in, in that interface language; from then on the page's clock stands still. */
export async function signInForCrm(page: Page, language: 'en' | 'es'): Promise<void> {
  const { username } = await newWorkspaceOwner('crm');
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  if (language === 'es') await page.getByRole('button', { name: 'Cambiar a español' }).click();
  // The sign-in needs the real time; from here on the CRM's day stands still.
  await page.clock.setFixedTime(await page.evaluate(() => Date.now()));
}

/** The CRM for a new owner signed in in that interface language, under the suite's theme when one is given. */
export async function openCrmSignedIn(page: Page, language: 'en' | 'es', theme?: 'dark'): Promise<void> {
  await signInForCrm(page, language);
  if (theme) await page.evaluate((value) => localStorage.setItem('qmh_theme', value), theme);
  await page.goto('/suite/crm');
}

/** The requests to the service from the moment the shell's own reads at sign-in and load are done. */
export async function requestsOnceSettled(page: Page): Promise<string[]> {
  await page.waitForLoadState('networkidle');
  const seen: string[] = [];
  page.on('request', (request) => {
    if (/\/api\/|:878[01]/.test(request.url())) seen.push(request.url());
  });
  return seen;
}

/** Every request the page sends to the service's addresses from now on. */
export function serviceRequests(page: Page): string[] {
  const seen: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.port === '8780' || url.port === '8781' || url.hostname.startsWith('api.')) seen.push(`${request.method()} ${url.pathname}`);
  });
  return seen;
}
