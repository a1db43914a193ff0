// The older scanner's data-sheet lookup inside the real host: the host holds
// the catalogue credentials (test settings pointing at the stand-in's
// fixtures) and makes the request; the page shows the card and carries none
// of the credentials, neither in its scripts nor in its storage.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
// The stand-in's fixture credentials; the fixture refuses any other.
const CATALOGUE = {
  QMH_ICECAT_SHOPNAME: 'fixture-shop',
  QMH_ICECAT_API_TOKEN: 'fixture-api-token',
  QMH_ICECAT_CONTENT_TOKEN: 'fixture-content-token',
  QMH_ICECAT_BASE_URL: 'https://api.qmh.localhost:8781/__test__/fixtures/datasheets',
};

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

// Every script the page loaded and everything it stores, as one text.
const pageTexts = (session) =>
  session.executeAsyncScript(`const done = arguments[arguments.length - 1];
    const scripts = [...document.scripts].map((script) => script.src).filter(Boolean);
    const modules = performance.getEntriesByType('resource').map((entry) => entry.name).filter((name) => name.endsWith('.js'));
    Promise.all([...new Set([...scripts, ...modules])].map((src) => fetch(src).then((response) => response.text())))
      .then((bodies) => done([document.documentElement.outerHTML, JSON.stringify({ ...localStorage }), JSON.stringify({ ...sessionStorage }), ...bodies].join('\\n')));`);

test('a known GTIN shows its data sheet, looked up by the host with credentials the page never holds', async () => {
  const settings = Object.entries(CATALOGUE).map(([name, value]) => `--test-catalogue-setting=${name}=${value}`);
  const session = await openHostSession(driver.url, testHost(), settings);
  try {
    await withPicture(session, 'catalogue-lookup', async () => {
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript("history.pushState({}, '', '/scanner'); dispatchEvent(new PopStateEvent('popstate'));");
      const field = await session.wait(until.elementLocated(By.css('#scan-header-gtin')), 20000);
      await field.sendKeys('4006381333931');
      await clickWhenReady(session, By.xpath('//button[normalize-space(.)="Look up"]'));
      const card = await session.wait(
        until.elementLocated(By.xpath('//section[@aria-label="Catalog preview"]//h2[normalize-space(.)="Northfield NF-200 Cordless Drill"]')),
        20000,
      );
      assert.ok(await card.isDisplayed());
      const texts = await pageTexts(session);
      assert.ok(texts.includes('Catalog Scanner'), 'the page texts were read');
      for (const secret of ['fixture-api-token', 'fixture-content-token', 'fixture-shop']) assert.equal(texts.includes(secret), false, secret);
    });
  } finally {
    await closeSession(session);
  }
});
