// The real web app inside the real host, driven over WebDriver: sign-in
// goes through the host's HTTP client and allow-list to the stand-in over
// HTTPS.
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver, testHost } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

async function signIn(session, username, password) {
  const user = await session.wait(until.elementLocated(By.css('#username')), 20000);
  // The form stays disabled while the page checks for a stored session.
  await session.wait(until.elementIsEnabled(user), 20000);
  await user.sendKeys(username);
  await session.findElement(By.css('#password')).sendKeys(password);
  await session.findElement(By.css('form button[type="submit"]')).click();
}

const path = (session) => session.executeScript('return location.pathname');

test('a wrong password shows the message from the identity provider', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    assert.equal(await session.getCurrentUrl(), 'qmh://app.localhost/');
    await signIn(session, 'olivia.owner', 'not-the-password');
    const alert = await session.wait(until.elementLocated(By.xpath('//*[contains(., "Incorrect username or password.")][not(*)]')), 20000);
    assert.ok(await alert.isDisplayed());
    assert.equal(await path(session), '/');
  } finally {
    await closeSession(session);
  }
});

// Every entry of the page's own storage, for a look at what a script of the page could read.
const pageStorage = (session) =>
  session.executeScript(`
    const all = {};
    for (const storage of [localStorage, sessionStorage]) for (const key of Object.keys(storage)) all[key] = storage.getItem(key);
    return all;`);

test('a sample account signs in, no token is in the page’s storage, and a restart of the host keeps the session', async () => {
  const first = await openHostSession(driver.url, testHost());
  try {
    await signIn(first, 'olivia.owner', SAMPLE_PASSWORD);
    await first.wait(async () => (await path(first)) === '/dashboard', 20000);
    assert.equal(await first.executeScript('return typeof window.__QMH_HOST__'), 'object');
    const stored = await pageStorage(first);
    assert.deepEqual(Object.keys(stored).filter((key) => /token|username/.test(key)), []);
    assert.deepEqual(Object.values(stored).filter((value) => /eyJ[\w-]+\.[\w-]+\./.test(value)), []);
  } finally {
    await closeSession(first);
  }
  // The host keeps them in a file only the user reads.
  const tokens = join(process.env.XDG_DATA_HOME, 'com.quillmarsh.app.session', 'tokens.json');
  assert.equal(statSync(tokens).mode & 0o777, 0o600);
  assert.deepEqual(Object.keys(JSON.parse(readFileSync(tokens, 'utf8'))).sort(), ['access_token', 'id_token', 'refresh_token', 'username']);
  // Same user, same profile: the tokens the host kept sign the next start in.
  const second = await openHostSession(driver.url, testHost());
  try {
    await second.wait(async () => (await path(second)) === '/dashboard', 20000);
  } finally {
    await closeSession(second);
  }
});

test('the shipped host has no automation switch', async () => {
  const shipped = process.env.QMH_SHIPPED_HOST_BINARY;
  assert.ok(shipped, 'QMH_SHIPPED_HOST_BINARY is not set');
  const attempt = openHostSession(driver.url, shipped).then(
    async (session) => {
      await closeSession(session);
      return 'connected';
    },
    (error) => `refused: ${error.message}`,
  );
  const outcome = await Promise.race([
    attempt,
    new Promise((resolve) => setTimeout(() => resolve('refused: no automation session within 20 s'), 20000)),
  ]);
  assert.match(outcome, /^refused/);
});
