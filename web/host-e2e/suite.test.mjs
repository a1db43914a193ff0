// The suite inside the real host: opened from the launcher, its store
// switcher lists the workspace's locations that the stand-in answers over
// the host's HTTP client.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, startDriver, testHost } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const path = (session) => session.executeScript('return location.pathname');
// The driver reads no text inside buttons, so the page's own text is read instead.
const texts = (session, selector) =>
  session.executeScript('return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent.trim())', selector);

test('the signed-in user opens the suite from the launcher and the store switcher lists the locations', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
    await clickWhenReady(session, By.xpath('//*[@role="button"][.//h3[normalize-space(.)="Inventory Management"]]'));
    await session.wait(async () => (await path(session)) === '/suite/inventory', 20000);

    const switcher = By.css('.workspace-selector[aria-haspopup="listbox"]');
    await session.wait(until.elementLocated(switcher), 20000);
    assert.deepEqual(await texts(session, '.workspace-selector strong'), ['Harbor Main Store']);
    await clickWhenReady(session, switcher);
    await session.wait(until.elementLocated(By.css('.workspace-menu [role="option"]')), 10000);
    assert.deepEqual(await texts(session, '.workspace-menu [role="option"] strong'), ['Harbor Main Store', 'Harbor Outlet', 'North Branch', 'Texas Depot']);
  } finally {
    await closeSession(session);
  }
});
