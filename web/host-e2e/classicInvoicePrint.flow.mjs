// The older invoice detail inside the real host, against a stand-in started in
// the older shape: print writes the PDF to the host's temporary folder and,
// with no print program here, hands it to the opener.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, startDriver, testHost } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const hostCall = (session, name) =>
  session.executeAsyncScript(`const done = arguments[arguments.length - 1];
    window.__QMH_HOST__.invoke(${JSON.stringify(name)}).then(done, (error) => done({ error: String(error) }));`);

test('printing an invoice writes its PDF and opens it when the host cannot print it', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
    await session.executeScript("history.pushState({}, '', '/invoices'); dispatchEvent(new PopStateEvent('popstate'));");
    await session.wait(until.elementLocated(By.xpath('//h1[normalize-space(.)="Invoice Management"]')), 20000);
    await clickWhenReady(session, By.xpath('(//tr[td]//button[normalize-space(.)="View"])[1]'));
    const heading = await session.wait(until.elementLocated(By.xpath('//h1[starts-with(normalize-space(.), "INV")]')), 20000);
    const number = (await heading.getText()).trim();
    await clickWhenReady(session, By.xpath('//button[normalize-space(.)="Print"]'));

    // Making the PDF and the failed print take a while on a loaded machine.
    const opened = await session.wait(async () => {
      const calls = await hostCall(session, 'test_opener_calls');
      return Array.isArray(calls) && calls.find((call) => call.kind === 'open_path');
    }, 90000, 'the opener asked to open the printed file');
    const { tempDir } = await hostCall(session, 'test_env');
    assert.equal(join(tempDir, basename(opened.target)), opened.target);
    assert.match(basename(opened.target), new RegExp(`^invoice-print-${number.replace(/[^A-Za-z0-9_-]/g, '_')}-\\d+\\.pdf$`));
    assert.ok(existsSync(opened.target), `${opened.target} was written`);
    assert.equal(readFileSync(opened.target).subarray(0, 5).toString('latin1'), '%PDF-');
    assert.equal(await session.findElements(By.css('[role="alert"]')).then((alerts) => alerts.length), 0);
  } catch (error) {
    writeFileSync(join(process.env.HOME, 'invoice-print.png'), await session.takeScreenshot(), 'base64');
    throw error;
  } finally {
    await closeSession(session);
  }
});
