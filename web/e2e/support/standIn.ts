import { expect, type Page } from '@playwright/test';
import { installRetryOnClosedConnection } from '../../core/session/testing/retryOnClosedConnection';
import { TEST_PORTS } from './testPorts';

// Every helper that calls the stand-in from the test worker imports this module.
installRetryOnClosedConnection();

/** The stand-in's plain-HTTP port, where its test controls answer. */
export const STAND_IN = `http://127.0.0.1:${TEST_PORTS.standInHttp}`;
export const SAMPLE_PASSWORD = 'Harbor!Sample42';
const CLIENT_ID = 'qmhlocalclient0000000000';

export async function control(method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await fetch(`${STAND_IN}/__test__/${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const data: unknown = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${response.status} ${JSON.stringify(data)}`);
  return data;
}

/** Harbor Goods, the sample workspace most flows sign in to. */
export const HARBOR_GOODS = '5eed0000-0000-4000-8000-00000000a001';

export interface FaultRule {
  path: string;
  /** Only requests naming this workspace meet the fault, so flows in other workspaces never do. */
  workspace: string;
  method?: string;
  status?: number;
  delay_ms?: number;
  /** The connection ends before the request is handled, as with the service stopped. */
  drop?: boolean;
  drop_after_handling?: boolean;
  /** With `delay_ms`: the request is handled at once and its answer leaves that much later. */
  delay_after_handling?: boolean;
  times?: number;
}

/** Adds one fault rule; its id removes it alone with `removeFault`. */
export async function addFault(rule: FaultRule): Promise<number> {
  return ((await control('POST', 'faults', rule)) as { id: number }).id;
}

/** Removes one rule, leaving other flows' rules; a counted rule may be used up and gone already (404 then). */
export async function removeFault(id: number): Promise<void> {
  await fetch(`${STAND_IN}/__test__/faults/${id}`, { method: 'DELETE' });
}

/** Runs the steps while the rule's requests meet its fault, then removes that rule alone. */
export async function withFault<T>(rule: FaultRule, steps: () => Promise<T>): Promise<T> {
  const id = await addFault(rule);
  try {
    return await steps();
  } finally {
    await removeFault(id);
  }
}

/** The user's next tokens name the group too, as when an administrator adds them to it. */
export async function joinGroup(username: string, group: string): Promise<void> {
  await control('POST', 'groups', { username, group });
}

export async function lastCode(username: string): Promise<string> {
  const answer = (await control('GET', `last-code?username=${encodeURIComponent(username)}`)) as { code: string };
  return answer.code;
}

/** Calls the stand-in's REST interface as a user, over plain HTTP with an ID token of the user pool. */
export async function restAs(idToken: string, path: string): Promise<unknown> {
  const response = await fetch(`${STAND_IN}${path}`, { headers: { Authorization: `Bearer ${idToken}` } });
  return response.json();
}

/** What the stand-in's user pool answers a refresh with this token, asked directly: 200, or 400 with its error type. */
export async function refreshAtStandIn(refreshToken: string): Promise<{ status: number; type?: string; message?: string }> {
  const response = await fetch(`${STAND_IN}/`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-amz-json-1.1', 'X-Amz-Target': 'AWSCognitoIdentityProviderService.InitiateAuth' },
    body: JSON.stringify({ ClientId: CLIENT_ID, AuthFlow: 'REFRESH_TOKEN_AUTH', AuthParameters: { REFRESH_TOKEN: refreshToken } }),
  });
  const body = (await response.json()) as { __type?: string; message?: string };
  return { status: response.status, type: body.__type, message: body.message };
}

export async function signIn(page: Page, username: string, password = SAMPLE_PASSWORD): Promise<void> {
  await page.goto('/');
  await page.getByLabel('Username or email').fill(username);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in' }).click();
}

export async function storedKeys(page: Page): Promise<Record<string, string>> {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key) ?? ''])));
}

/** Signs out through the launcher's account menu. */
export async function signOutFromLauncher(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Open user menu' }).click();
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
}

/** The launcher greets the user by the first word of the service's display name, else of the user name. */
export async function expectSignedInLanding(page: Page, name: string): Promise<void> {
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(page.getByText(new RegExp(`, ${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')} · `, 'i'))).toBeVisible();
}
