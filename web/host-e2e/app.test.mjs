// The real web app inside the real host, driven over WebDriver.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver, testHost } from './hostSession.mjs';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

test('the embedded app loads at its origin and answers a click', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    const open = await session.wait(until.elementLocated(By.xpath('//button[contains(., "Display settings")]')), 15000);
    assert.equal(await session.getCurrentUrl(), 'qmh://app.localhost/');
    await open.click();
    const dialog = await session.wait(until.elementLocated(By.css('[role="dialog"]')), 5000);
    assert.match(await dialog.getText(), /Display settings/);
    const isDesktop = await session.executeScript('return typeof window.__QMH_HOST__ === "object"');
    assert.equal(isDesktop, true);
  } finally {
    await closeSession(session);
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
