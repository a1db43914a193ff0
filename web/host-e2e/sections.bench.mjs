// Inside the real host, every section's click → first rows at the large store and at the sample store: Inventory
// opened first, then each section once (its lists read), then each again (its lists in the session), the next
// click only once no service request was open for a second. The same sections, rows and clock in the page as
// e2e/sections.benchmark.ts gives for Chromium: from the click's event to the first frame showing a row. Each run
// starts a fresh host on a fresh profile, the seeds taking turns; prints medians of the runs and asserts only that
// each section opens.
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { SECTIONS, SHOWN_AFTER, WATCH_SHOWN, shownSelector } from '../e2e/support/sectionRows.mjs';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, resetStandIn, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const RUNS = 3;
const SEEDS = ['large', 'sample'];
const QUIET_MS = 1000;
const SHOWN_TIMEOUT_MS = 120000;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The kept sign-in and the web view's own storage and cache: gone, a run starts as a new browser context does.
function freshProfile() {
  for (const folder of [
    join(process.env.XDG_DATA_HOME, 'com.quillmarsh.app.session'),
    join(process.env.XDG_DATA_HOME, 'com.quillmarsh.app'),
    join(process.env.XDG_CACHE_HOME, 'com.quillmarsh.app'),
  ])
    rmSync(folder, { recursive: true, force: true });
}

// Page script: counts the service requests open through the page's fetch (the host's HTTP client underneath),
// each from its call until its body is read, or its head when the page reads no body.
function TRACK_SERVICE_REQUESTS() {
  const traffic = { open: 0, lastChange: performance.now() };
  const change = (by) => {
    traffic.open += by;
    traffic.lastChange = performance.now();
  };
  window.__qmhServiceQuiet = (quietMs) => traffic.open === 0 && performance.now() - traffic.lastChange >= quietMs;
  const appFetch = globalThis.fetch;
  globalThis.fetch = (input, init) => {
    const url = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
    if (!new URL(url, location.href).pathname.startsWith('/api/v1/')) return appFetch(input, init);
    change(1);
    let closed = false;
    const close = () => {
      if (closed) return;
      closed = true;
      change(-1);
    };
    return appFetch(input, init).then(
      (response) => {
        let reading = false;
        for (const name of ['json', 'text', 'arrayBuffer', 'blob']) {
          const read = response[name].bind(response);
          response[name] = () => {
            reading = true;
            return read().finally(close);
          };
        }
        setTimeout(() => reading || close(), 0);
        return response;
      },
      (error) => {
        close();
        throw error;
      },
    );
  };
}

const sectionButton = (name) => By.xpath(`//nav[@aria-label="Main"]//button[normalize-space()="${name}"]`);

async function waitQuiet(session, after) {
  await session.wait(() => session.executeScript('return window.__qmhServiceQuiet(arguments[0])', QUIET_MS), 120000, `the service quiet after ${after}`);
}

async function open(session, section, orEmpty) {
  await session.executeScript(`(${WATCH_SHOWN})(...arguments)`, shownSelector(section, orEmpty), section.name);
  await clickWhenReady(session, sectionButton(section.name));
  const ms = await session.executeAsyncScript(`(${SHOWN_AFTER})(...arguments)`, SHOWN_TIMEOUT_MS);
  assert.equal(typeof ms, 'number', `${section.name} opened: ${ms}`);
  await waitQuiet(session, section.name);
  return ms;
}

// One run at `seed`: the milliseconds of Inventory opened first, of each section's first opening and of each again.
async function run(seed, round) {
  freshProfile();
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: SHOWN_TIMEOUT_MS + 60000 });
    await session.manage().window().setRect({ width: 1280, height: 800 });
    let figures;
    await withPicture(session, `sections-${seed}-${round}`, async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      // The sample store is named too, as "standard".
      await resetStandIn(session, API, { seed: seed === 'large' ? 'large' : 'standard' });
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript(`(${TRACK_SERVICE_REQUESTS})()`);
      await session.executeScript('history.pushState(null, "", "/suite/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      await session.wait(until.elementLocated(sectionButton(SECTIONS[0].name)), 60000, 'the suite');
      await waitQuiet(session, 'the suite');
      const orEmpty = seed === 'sample';
      const start = await open(session, SECTIONS[SECTIONS.length - 1], orEmpty);
      const openings = [];
      for (const section of [...SECTIONS, ...SECTIONS]) openings.push(await open(session, section, orEmpty));
      figures = { start, first: openings.slice(0, SECTIONS.length), again: openings.slice(SECTIONS.length) };
    });
    return figures;
  } finally {
    await closeSession(session);
  }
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
