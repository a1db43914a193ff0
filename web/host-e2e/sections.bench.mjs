// Inside the real host, every section's click → first rows at the large store and at the sample store: Inventory
// opened first, then each section once (its lists read), then each again (its lists in the session), the next
// click only once no service request was open for a second. The same sections, rows and clock in the page as
// e2e/sections.benchmark.ts gives for Chromium: from the click's event to the first frame showing a row. Each run
// starts a fresh host on a fresh profile, the seeds taking turns; prints medians of the runs and asserts only that
// each section opens.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { SECTIONS, SHOWN_AFTER, WATCH_SHOWN, shownSelector } from '../e2e/support/sectionRows.mjs';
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

const sectionButton = (name) => By.xpath(`//nav[@aria-label="Main"]//button[normalize-space()="${name}"]`);

async function open(session, section, orEmpty) {
  await session.executeScript(`(${WATCH_SHOWN})(...arguments)`, shownSelector(section, orEmpty), section.name);
  await clickWhenReady(session, sectionButton(section.name));
  const ms = await session.executeAsyncScript(`(${SHOWN_AFTER})(...arguments)`, SHOWN_TIMEOUT_MS);
  assert.equal(typeof ms, 'number', `${section.name} opened: ${ms}`);
  await waitQuiet(session, section.name);
  return ms;
}

// One run at `seed`: the milliseconds of Inventory opened first, of each section's first opening and of each again.
function run(seed, round) {
  return signedInAt(driver, seed, `sections-${seed}-${round}`, SHOWN_TIMEOUT_MS + 60000, async (session) => {
    await session.executeScript('history.pushState(null, "", "/suite/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
    await session.wait(until.elementLocated(sectionButton(SECTIONS[0].name)), 60000, 'the suite');
    await waitQuiet(session, 'the suite');
    const orEmpty = seed === 'sample';
    const start = await open(session, SECTIONS[SECTIONS.length - 1], orEmpty);
    const openings = [];
    for (const section of [...SECTIONS, ...SECTIONS]) openings.push(await open(session, section, orEmpty));
    return { start, first: openings.slice(0, SECTIONS.length), again: openings.slice(SECTIONS.length) };
  });
}

test('every section inside the host at the large and the sample store, first opening and again', async () => {
  const runs = Object.fromEntries(SEEDS.map((seed) => [seed, []]));
  for (let round = 1; round <= RUNS; round += 1) for (const seed of SEEDS) runs[seed].push(await run(seed, round));

  const cell = (values) => `${median(values)} ms (${values.join(', ')})`;
  for (const seed of SEEDS) {
    const of = runs[seed];
    const lines = [
      `${seed} store inside the host, click → first rows, median of ${RUNS} (each run). Inventory opened first: ${cell(of.map((one) => one.start))}`,
      '| section | first opening | again |',
      '|---|---|---|',
    ];
    SECTIONS.forEach((section, index) =>
      lines.push(`| ${section.name} | ${cell(of.map((one) => one.first[index]))} | ${cell(of.map((one) => one.again[index]))} |`),
    );
    console.log(lines.join('\n'));
  }
});
