// Inside the real host, every invoice of the large store's workspace as the representatives read it (their activity, about 8 MiB of JSON) through the host's HTTP client:
// the time from the request to its whole body and to its parsed JSON, sent again as the app sent it. Held
// to the same figure in Chromium (e2e/listAnswer.benchmark.ts). Prints medians; asserts nothing about speed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { RECORD_LIST_REQUEST, TIME_LIST_ANSWER } from '../e2e/support/listAnswerTiming.mjs';
import { median } from './benchRun.mjs';
import { closeSession, openHostSession, reachLauncher, resetStandIn, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const RUNS = 3;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

test('the invoice list of the large store through the host', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: 280000 });
    await withPicture(session, 'list-answer', async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      await resetStandIn(session, API, { seed: 'large', large_domains: ['invoices'] });
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript(`(${RECORD_LIST_REQUEST})(arguments[0])`, '/api/v1/invoices(\\?view=activity)?$');
      await session.executeScript('history.pushState(null, "", "/suite/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      const representatives = By.xpath('//nav[@aria-label="Main"]//button[normalize-space()="Representatives"]');
      await session.wait(until.elementLocated(representatives), 60000, 'the suite');
      await session.findElement(representatives).click();
      await session.wait(until.elementLocated(By.css('.rep-table tbody tr')), 120000, 'the representatives');
      await session.wait(async () => session.executeScript('return Boolean(window.__qmhListRequest)'), 60000, 'the list request');

      const result = await session.executeAsyncScript(`(${TIME_LIST_ANSWER})(...arguments)`, RUNS);
      assert.equal(result.error, undefined, result.error);
      const ms = (key) => median(result.figures.map((run) => run[key])).toFixed(0);
      const mib = (result.figures[0].chars / 1024 / 1024).toFixed(1);
      console.log(`Invoice list inside the host, ${mib} MiB of JSON, median of ${RUNS}: head ${ms('head')} ms, body ${ms('body')} ms, parsed ${ms('parsed')} ms (${result.url})`);
    });
  } finally {
    await closeSession(session);
  }
});
