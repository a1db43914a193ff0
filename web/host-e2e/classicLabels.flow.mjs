// The older inventory page inside the real host, in a workspace that answers
// the older shape: a product's serial labels go as PNG files to the label
// queue of the private cupsd (QMH_CUPS_DIR).
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const PRODUCT = 'Cordless Impact Driver';
const SERIALS = 3;
const cups = process.env.QMH_CUPS_DIR;
const noCups = !cups ? 'QMH_CUPS_DIR is not set' : !existsSync(join(cups, 'server')) && `no private cupsd: ${readFileSync(join(cups, 'skip'), 'utf8')}`;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const CARD = `//article[@aria-label="${PRODUCT}"]`;
const PREVIEW = '//*[@role="dialog"][.//h2[normalize-space(.)="Serial Label Preview"]]';
const labelPages = () => readdirSync(join(cups, 'out')).filter((name) => /^label_\d{13}_\d+\.png.*\.pdf$/.test(name));

test('Print Serials sends each serial label of the product to the label queue', { skip: noCups }, async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await withPicture(session, 'classic-labels', async () => {
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      // The older page has no card on the launcher: it is reached by its address, as its links do.
      await session.executeScript('history.pushState(null, "", "/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      const search = await session.wait(until.elementLocated(By.css('input#search')), 20000);
      await search.sendKeys('Cordless');
      await session.wait(async () => (await session.findElements(By.css('article'))).length === 1, 20000, 'one card for the search');
      await session.wait(until.elementLocated(By.xpath(`${CARD}//*[normalize-space(.)="Store Serials: ${SERIALS}"]`)), 20000);
      await clickWhenReady(session, By.xpath(`${CARD}//button[normalize-space(.)="Print Serials"]`));
      await session.wait(until.elementLocated(By.xpath(`${PREVIEW}//*[@aria-label="Labels"]/li[${SERIALS}]`)), 20000);
      await clickWhenReady(session, By.xpath(`${PREVIEW}//button[normalize-space(.)="Print Labels"]`));
      // Shown only when the host answers printed = total.
      const sent = `✓ ${SERIALS} labels sent to printer`;
      const status = () => session.executeScript('return document.querySelector("[role=status]")?.textContent.trim() ?? ""');
      await session.wait(async () => (await status()) === sent || (await session.findElements(By.css('[role=alert]'))).length > 0, 60000, sent);
      assert.equal(await status(), sent);
    });
    // cups-pdf writes each page while its job runs, so the pages are awaited.
    await session.wait(() => labelPages().length === SERIALS, 60000, `${SERIALS} label pages in ${cups}/out`);
    const indices = labelPages().map((name) => Number(/^label_\d{13}_(\d+)\.png/.exec(name)[1])).sort();
    assert.deepEqual(indices, [0, 1, 2]);
  } finally {
    await closeSession(session);
  }
});
