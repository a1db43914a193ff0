// Inside the real host, at the large store, four writes from the click to their toast, three of each: a payment,
// a return's step, a journal entry posted and a unit moved back to stock from transit. The clock in the page that
// e2e/support/writeToast.mjs holds for both benchmarks (e2e/writes.benchmark.ts and its neighbours give Chromium's).
// A fresh host on a fresh large seed; prints medians and asserts only that each write shows its toast.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { TOAST_AFTER, TOAST_SHOWING, WATCH_TOAST } from '../e2e/support/writeToast.mjs';
import { median } from './benchRun.mjs';
import { closeSession, openHostSession, reachLauncher, resetStandIn, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const API = 'https://api.qmh.localhost:8781';
const RUNS = 3;
const WAIT_MS = 60000;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

// Page script: the visible element of `kind` named `name` (a button's or tab's text or label, a field's label;
// a name starting with "^" is a pattern; for a row, its selector), inside the last open dialog named `within`, or
// the first element that `within` selects when it starts with ".".
function FIND(kind, name, within) {
  const squeeze = (text) => (text ?? '').replace(/\s+/g, ' ').trim();
  const matches = (text) => (name.startsWith('^') ? new RegExp(name).test(text) : text === name);
  const visible = (element) => element.getClientRects().length > 0;
  const labelOf = (element) => {
    const by = element.getAttribute('aria-labelledby');
    return squeeze(element.getAttribute('aria-label') ?? (by ? document.getElementById(by)?.textContent : element.textContent));
  };
  let scope = document;
  if (within) {
    scope = within.startsWith('.')
      ? document.querySelector(within)
      : [...document.querySelectorAll('[role="dialog"], dialog[open]')].filter((dialog) => visible(dialog) && labelOf(dialog) === within).at(-1);
    if (!scope) return null;
  }
  if (kind === 'field') {
    // A label may hold more than its name after it: a hint, an error, the options of its list.
    const label = [...scope.querySelectorAll('label')].find((one) => squeeze(one.textContent).startsWith(name));
    if (!label) return null;
    return label.control ?? null;
  }
  const selector = kind === 'tab' ? '[role="tab"]' : kind === 'row' ? name : 'button';
  // A button still disabled (its section still reading) is not there yet.
  const found = [...scope.querySelectorAll(selector)].filter((element) => visible(element) && !element.disabled);
  return kind === 'row' ? (found[0] ?? null) : (found.find((element) => matches(labelOf(element))) ?? null);
}

// Page scripts: a field's value set as typing or a choice would set it (React reads the input and change events).
function TYPE(input, value) {
  Object.getOwnPropertyDescriptor(Object.getPrototypeOf(input), 'value').set.call(input, value);
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

function CHOOSE(select, index) {
  select.selectedIndex = index;
  select.dispatchEvent(new Event('change', { bubbles: true }));
}

// Page script: the open dialogs' names and their labels' texts, for a find that failed.
function OPEN_DIALOGS() {
  return [...document.querySelectorAll('[role="dialog"], dialog[open]')].map((dialog) => ({
    name: dialog.getAttribute('aria-label') ?? document.getElementById(dialog.getAttribute('aria-labelledby') ?? '')?.textContent,
    labels: [...dialog.querySelectorAll('label')].map((label) => label.textContent),
  }));
}

async function find(session, kind, name, within) {
  try {
    return await session.wait(async () => (await session.executeScript(`return (${FIND})(...arguments)`, kind, name, within)) ?? false, WAIT_MS);
  } catch (error) {
    const dialogs = await session.executeScript(`return (${OPEN_DIALOGS})()`);
    throw new Error(`no ${kind} "${name}"${within ? ` in "${within}"` : ''}; open dialogs: ${JSON.stringify(dialogs)}`, { cause: error });
  }
}

// Clicked from the page: the driver's own click waits for ever on what some of these open (a drawer, a dialog).
async function click(session, kind, name, within) {
  await session.executeScript('arguments[0].click()', await find(session, kind, name, within));
}

async function fill(session, label, value, within) {
  await session.executeScript(`(${TYPE})(...arguments)`, await find(session, 'field', label, within), value);
}

/** The click on the button → the toast saying `text`, once the last one's toast has gone. */
async function timeWrite(session, button, within, text) {
  await session.wait(async () => !(await session.executeScript(`return (${TOAST_SHOWING})(arguments[0])`, text)), WAIT_MS, 'the last toast gone');
  const element = await find(session, 'button', button, within);
  await session.executeScript(`(${WATCH_TOAST})(...arguments)`, element, text);
  await session.executeScript('arguments[0].click()', element);
  const ms = await session.executeAsyncScript(`(${TOAST_AFTER})(...arguments)`, WAIT_MS);
  assert.equal(typeof ms, 'number', `${button}: ${ms}`);
  return ms;
}

// A step the driver never answers fails with its name (and the picture) rather than at the runner's limit.
function withinLimit(step, name) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${name} did not end within ${2 * WAIT_MS} ms`)), 2 * WAIT_MS);
  });
  return Promise.race([step, limit])
    .catch((error) => {
      // Said before the picture is taken, which a driver in trouble may never answer.
      console.error(`${name}: ${error.message}`);
      throw error;
    })
    .finally(() => clearTimeout(timer));
}

const WRITES = [
  {
    name: 'a payment',
    section: 'Invoices',
    rows: '.inv-table tbody tr',
    run: async (session) => {
      await click(session, 'button', '^Record a payment on ');
      await fill(session, 'Amount (USD)', '1', 'Record payment');
      return timeWrite(session, 'Record $1.00', 'Record payment', 'Recorded $1.00 on ');
    },
  },
  {
    name: 'a return’s step',
    section: 'Returns',
    rows: '.ret-table tbody tr',
    run: async (session) => {
      await click(session, 'tab', '^Received');
      const number = await session.wait(() => session.executeScript("return document.querySelector('.ret-table tbody tr strong.mono')?.textContent ?? false"), WAIT_MS, 'a received return');
      await click(session, 'row', '.ret-table tbody tr');
      const ms = await timeWrite(session, 'Start inspection', 'Return details', number);
      await click(session, 'button', '^Close', 'Return details');
      return ms;
    },
  },
  {
    name: 'a journal entry posted',
    section: 'Accounting',
    rows: '.acc-recent li',
    run: async (session) => {
      await click(session, 'tab', '^Journal entries');
      await click(session, 'button', 'New entry');
      await fill(session, 'Amount', '25', 'New journal entry');
      for (const label of ['What was it for?', 'Paid from']) await session.executeScript(`(${CHOOSE})(arguments[0], 1)`, await find(session, 'field', label, 'New journal entry'));
      return timeWrite(session, 'Post entry', 'New journal entry', ' posted.');
    },
  },
  {
    name: 'a unit moved back to stock',
    section: 'Transit',
    rows: '.transit-table tbody tr',
    run: async (session) => {
      await click(session, 'button', 'Back to stock', '.transit-table tbody');
      return timeWrite(session, '^Move 1 unit$', 'Move units', 'Moved 1 unit of ');
    },
  },
];

test('four writes inside the host at the large store, click to toast', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    await session.manage().setTimeouts({ script: WAIT_MS + 60000 });
    await session.manage().window().setRect({ width: 1280, height: 800 });
    const lines = ['| write | click → toast, median | runs |', '|---|---|---|'];
    await withPicture(session, 'writes', async () => {
      await session.wait(until.elementLocated(By.css('#username')), 30000);
      await resetStandIn(session, API, { seed: 'large' });
      await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
      await session.executeScript('history.pushState(null, "", "/suite/inventory"); dispatchEvent(new PopStateEvent("popstate"))');
      for (const write of WRITES) {
        await click(session, 'button', write.section);
        await session.wait(until.elementLocated(By.css(write.rows)), WAIT_MS, write.section);
        const runs = [];
        for (let run = 0; run < RUNS; run += 1) runs.push(await withinLimit(write.run(session), `${write.name}, run ${run + 1}`));
        lines.push(`| ${write.name} | ${median(runs)} ms | ${runs.join(', ')} ms |`);
      }
    });
    console.log(lines.join('\n'));
  } finally {
    await closeSession(session);
  }
});
