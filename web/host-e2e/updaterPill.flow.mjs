// The updater client in the real host against a local update host that
// offers 0.6.0: the pill, the dialog, the download's progress, and a failed
// installer start shown while the window stays open.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver, testHost } from './hostSession.mjs';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const byText = (tag, text) => By.xpath(`//${tag}[contains(., "${text}")]`);

test('the pill offers the update and the download reports its progress', async () => {
  const session = await openHostSession(driver.url, testHost(), [
    `--test-updater-endpoint=${process.env.QMH_TEST_UPDATER_ENDPOINT}`,
    `--test-updater-pubkey=${process.env.QMH_TEST_UPDATER_PUBKEY}`,
    '--test-installer=fail',
  ]);
  try {
    // The client checks 5 seconds after start.
    const pill = await session.wait(until.elementLocated(byText('button', 'Update available (v0.6.0)')), 30000);
    await session.executeScript(`
      window.__updateTexts = [];
      new MutationObserver(() => window.__updateTexts.push(document.body.innerText))
        .observe(document.body, { subtree: true, childList: true, characterData: true });`);
    await pill.click();
    const install = await session.wait(until.elementLocated(byText('button', 'Install & Restart')), 10000);
    await install.click();
    await session.wait(until.elementLocated(byText('*', 'The update could not be installed.')), 30000);
    const texts = await session.executeScript('return window.__updateTexts');
    const percents = texts.flatMap((text) => [...text.matchAll(/Downloading[^\d\n]*(\d+)%/g)].map((m) => Number(m[1])));
    assert.ok(percents.length > 0, 'no progress was shown');
    assert.deepEqual([...percents].sort((a, b) => a - b), percents, 'progress went backwards');
    assert.equal(await session.executeScript('return location.origin'), 'qmh://app.localhost');
  } finally {
    await closeSession(session);
  }
});
