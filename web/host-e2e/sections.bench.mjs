// Inside the real host, every section's click → first rows at the large store and at the sample store: Inventory
// opened first, then each section once (its lists read), then each again (its lists in the session), the next
// click only once no service request was open for a second. The same sections, rows and clock in the page as
// e2e/sections.benchmark.ts gives for Chromium: from the click's event to the first frame showing a row. Each run
// starts a fresh host on a fresh profile, the seeds taking turns; prints medians of the runs and asserts only that
// each section opens.
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { SECTIONS, shownSelector } from '../e2e/support/sectionRows.mjs';
import { medianCell, RUNS_TEXT, runsAtEverySeed, SEEDS, signedInAt, timeClick, waitQuiet } from './benchRun.mjs';
import { startDriver } from './hostSession.mjs';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const sectionButton = (name) => By.xpath(`//nav[@aria-label="Main"]//button[normalize-space()="${name}"]`);
const open = (session, section, orEmpty) => timeClick(session, sectionButton(section.name), shownSelector(section, orEmpty), [section.name]);

// One run at `seed`: the milliseconds of Inventory opened first, of each section's first opening and of each again.
function run(seed, round) {
  return signedInAt(driver, seed, `sections-${seed}-${round}`, async (session) => {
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
  const runs = await runsAtEverySeed(run);
  for (const seed of SEEDS) {
    const of = runs[seed];
    const lines = [
      `${seed} store inside the host, click → first rows, ${RUNS_TEXT}. Inventory opened first: ${medianCell(of.map((one) => one.start))}`,
      '| section | first opening | again |',
      '|---|---|---|',
    ];
    SECTIONS.forEach((section, index) =>
      lines.push(`| ${section.name} | ${medianCell(of.map((one) => one.first[index]))} | ${medianCell(of.map((one) => one.again[index]))} |`),
    );
    console.log(lines.join('\n'));
  }
});
