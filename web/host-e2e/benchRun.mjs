// What the host benchmarks that time a page's clicks share: a fresh host on a fresh profile signed in at a seed,
// the page's count of open service requests, and medians.
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { until, By } from 'selenium-webdriver';
import { SHOWN_AFTER, WATCH_SHOWN } from '../e2e/support/sectionRows.mjs';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, resetStandIn, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const QUIET_MS = 1000;
const SHOWN_TIMEOUT_MS = 120000;
const RUNS = 3;
export const SEEDS = ['large', 'sample'];

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** "median ms (each run's)". */
export const medianCell = (values) => `${median(values)} ms (${values.join(', ')})`;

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

/** Waits until no service request has been open for a second (the page counts them from `signedInAt` on). */
export async function waitQuiet(session, after) {
  await session.wait(() => session.executeScript('return window.__qmhServiceQuiet(arguments[0])', QUIET_MS), 120000, `the service quiet after ${after}`);
}

/**
 * A fresh host on a fresh profile at 1280 × 800, the stand-in reset to `seed` ('large' or the sample store) and
 * Olivia signed in, its service requests counted; `flow(session)` then runs, and a failure leaves `picture`.
 */
export async function signedInAt(driver, seed, picture, flow) {
  freshProfile();
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: SHOWN_TIMEOUT_MS + 60000 });
    await session.manage().window().setRect({ width: 1280, height: 800 });
    let result;
    await withPicture(session, picture, async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      // The sample store is named too, as "standard".
      await resetStandIn(session, API, { seed: seed === 'large' ? 'large' : 'standard' });
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript(`(${TRACK_SERVICE_REQUESTS})()`);
      result = await flow(session);
    });
    return result;
  } finally {
    await closeSession(session);
  }
}

/**
 * The click on `locator` → the first frame showing `rows` (sectionRows.mjs's clock; `watch` is the rest of its
 * arguments after the rows), then the service quiet again.
 */
export async function timeClick(session, locator, rows, watch) {
  const [name] = watch;
  await session.executeScript(`(${WATCH_SHOWN})(...arguments)`, rows, ...watch);
  await clickWhenReady(session, locator);
  const ms = await session.executeAsyncScript(`(${SHOWN_AFTER})(...arguments)`, SHOWN_TIMEOUT_MS);
  assert.equal(typeof ms, 'number', `${name} opened: ${ms}`);
  await waitQuiet(session, name);
  return ms;
}

/** Three runs of `run(seed, round)` at each seed, the seeds taking turns: their figures by seed. */
export async function runsAtEverySeed(run) {
  const runs = Object.fromEntries(SEEDS.map((seed) => [seed, []]));
  for (let round = 1; round <= RUNS; round += 1) for (const seed of SEEDS) runs[seed].push(await run(seed, round));
  return runs;
}

export const RUNS_TEXT = `median of ${RUNS} (each run)`;
