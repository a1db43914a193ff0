// Inside the real host, every older page's click in the older sidebar → its first tab's first rows, at the large
// store and at the sample store: each page once, then each again, the next click only once no service request was
// open for a second. The same pages, rows and clock in the page as e2e/olderPages.benchmark.ts gives for Chromium.
// Each run starts a fresh host on a fresh profile, the seeds taking turns; prints medians of the runs and asserts
// only that each page opens.
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { OLDER_LINK, OLDER_PAGES, OLDER_START } from '../e2e/support/olderPageRows.mjs';
import { medianCell, RUNS_TEXT, runsAtEverySeed, SEEDS, signedInAt, timeClick, waitQuiet } from './benchRun.mjs';
import { startDriver } from './hostSession.mjs';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const olderLink = (name) => By.xpath(`//aside[contains(@class, "classic-sidebar")]//nav//a[normalize-space()="${name}"]`);
const open = (session, older) => timeClick(session, olderLink(older.name), older.rows, [older.name, OLDER_LINK, older.heading]);

// One run at `seed`: the milliseconds of each page's first opening and of each again.
function run(seed, round) {
  return signedInAt(driver, seed, `older-pages-${seed}-${round}`, async (session) => {
    await session.executeScript(`history.pushState(null, "", ${JSON.stringify(OLDER_START)}); dispatchEvent(new PopStateEvent("popstate"))`);
    await session.wait(until.elementLocated(olderLink(OLDER_PAGES[0].name)), 60000, 'the older pages');
    await waitQuiet(session, 'the older start');
    const openings = [];
    for (const older of [...OLDER_PAGES, ...OLDER_PAGES]) openings.push(await open(session, older));
    return { first: openings.slice(0, OLDER_PAGES.length), again: openings.slice(OLDER_PAGES.length) };
  });
}

test('every older page inside the host at the large and the sample store, first opening and again', async () => {
  const runs = await runsAtEverySeed(run);
  for (const seed of SEEDS) {
    const of = runs[seed];
    const lines = [`${seed} store inside the host, older pages, click → first rows, ${RUNS_TEXT}`, '| page | first opening | again |', '|---|---|---|'];
    OLDER_PAGES.forEach((older, index) => lines.push(`| ${older.name} | ${medianCell(of.map((one) => one.first[index]))} | ${medianCell(of.map((one) => one.again[index]))} |`));
    console.log(lines.join('\n'));
  }
});
