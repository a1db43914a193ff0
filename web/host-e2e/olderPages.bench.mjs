// Inside the real host, every older page's click in the older sidebar → its first tab's first rows, at the large
// store and at the sample store: each page once, then each again, the next click only once no service request was
// open for a second. The same pages, rows and clock in the page as e2e/olderPages.benchmark.ts gives for Chromium.
// Each run starts a fresh host on a fresh profile, the seeds taking turns; prints medians of the runs and asserts
// only that each page opens.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { OLDER_LINK, OLDER_PAGES, OLDER_START } from '../e2e/support/olderPageRows.mjs';
import { SHOWN_AFTER, WATCH_SHOWN } from '../e2e/support/sectionRows.mjs';
import { median, signedInAt, waitQuiet } from './benchRun.mjs';
import { clickWhenReady, startDriver } from './hostSession.mjs';

const RUNS = 3;
const SEEDS = ['large', 'sample'];
const SHOWN_TIMEOUT_MS = 120000;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const olderLink = (name) => By.xpath(`//aside[contains(@class, "classic-sidebar")]//nav//a[normalize-space()="${name}"]`);

async function open(session, older) {
  await session.executeScript(`(${WATCH_SHOWN})(...arguments)`, older.rows, older.name, OLDER_LINK, older.heading);
  await clickWhenReady(session, olderLink(older.name));
  const ms = await session.executeAsyncScript(`(${SHOWN_AFTER})(...arguments)`, SHOWN_TIMEOUT_MS);
  assert.equal(typeof ms, 'number', `${older.name} opened: ${ms}`);
  await waitQuiet(session, older.name);
  return ms;
}

// One run at `seed`: the milliseconds of each page's first opening and of each again.
function run(seed, round) {
  return signedInAt(driver, seed, `older-pages-${seed}-${round}`, SHOWN_TIMEOUT_MS + 60000, async (session) => {
    await session.executeScript(`history.pushState(null, "", ${JSON.stringify(OLDER_START)}); dispatchEvent(new PopStateEvent("popstate"))`);
    await session.wait(until.elementLocated(olderLink(OLDER_PAGES[0].name)), 60000, 'the older pages');
    await waitQuiet(session, 'the older start');
    const openings = [];
    for (const older of [...OLDER_PAGES, ...OLDER_PAGES]) openings.push(await open(session, older));
    return { first: openings.slice(0, OLDER_PAGES.length), again: openings.slice(OLDER_PAGES.length) };
  });
}

test('every older page inside the host at the large and the sample store, first opening and again', async () => {
  const runs = Object.fromEntries(SEEDS.map((seed) => [seed, []]));
  for (let round = 1; round <= RUNS; round += 1) for (const seed of SEEDS) runs[seed].push(await run(seed, round));

  const cell = (values) => `${median(values)} ms (${values.join(', ')})`;
  for (const seed of SEEDS) {
    const of = runs[seed];
    const lines = [`${seed} store inside the host, older pages, click → first rows, median of ${RUNS} (each run)`, '| page | first opening | again |', '|---|---|---|'];
    OLDER_PAGES.forEach((older, index) => lines.push(`| ${older.name} | ${cell(of.map((one) => one.first[index]))} | ${cell(of.map((one) => one.again[index]))} |`));
    console.log(lines.join('\n'));
  }
});
