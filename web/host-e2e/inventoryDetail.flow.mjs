// The inventory detail drawer inside the real host: labels printed from the
// page's hidden frame reach the private CUPS queue with no print dialog
// (--test-print-to), and the product sheet is saved through the save-dialog
// seam (--test-save-dialog).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, Key, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver, testHost } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const PRODUCT = 'Cordless Impact Driver';
const cupsDir = process.env.QMH_CUPS_DIR;
const queue = process.env.QMH_PRINT_QUEUE;
const sheetPath = process.env.QMH_SAVE_PATH;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const path = (session) => session.executeScript('return location.pathname');
// The driver reads no text inside buttons, so the page's own text is read instead.
const summary = (session) =>
  session.executeScript('return [...document.querySelectorAll(".serial-label-summary strong")].map((e) => e.textContent.trim())');
const unitsLine = async (session) => (await summary(session)).find((line) => / of \d+ units?$/.test(line));
// Screens re-render as their data arrives and the drawer slides in, so
// targets are found afresh at each try.
const clickButton = (session, scope, label) =>
  click(session, `${scope}//button[normalize-space(.)="${label}"][not(@disabled)]`, `the button "${label}"`);
async function click(session, xpath, what) {
  const locator = By.xpath(xpath);
  await session.wait(async () => {
    try {
      await (await session.findElement(locator)).click();
      return true;
    } catch (error) {
      if (['StaleElementReferenceError', 'NoSuchElementError', 'ElementNotInteractableError'].includes(error.name)) return false;
      throw error;
    }
  }, 20000, what);
}
const DRAWER = '//aside[contains(@class, "inventory-drawer") and contains(@class, "open")]';
const LABELS = '//*[contains(@class, "serial-label-modal")]';
const PREVIEW = '//*[@role="dialog"][.//*[@id="pdf-preview-title"]]';

// A failing flow leaves a picture of the window in the home folder.
async function withPicture(session, name, flow) {
  try {
    await flow();
  } catch (error) {
    writeFileSync(join(process.env.HOME, `${name}.png`), await session.takeScreenshot(), 'base64');
    throw error;
  }
}

async function signIn(session) {
  await session.wait(async () => ['/', '/dashboard'].includes(await path(session)), 20000);
  const form = await session.findElements(By.css('#username'));
  if (form.length > 0 && (await path(session)) === '/') {
    await session.wait(until.elementIsEnabled(form[0]), 20000);
    if ((await path(session)) === '/') {
      await form[0].sendKeys('olivia.owner');
      await session.findElement(By.css('#password')).sendKeys(SAMPLE_PASSWORD);
      await session.findElement(By.css('form button[type="submit"]')).click();
    }
  }
  await session.wait(async () => (await path(session)) === '/dashboard', 20000);
}

async function openDrawer(session) {
  await signIn(session);
  await click(session, '//*[@role="button"][.//h3[normalize-space(.)="Inventory Management"]]', 'the Inventory Management card');
  await session.wait(async () => (await path(session)) === '/suite/inventory', 20000);
  await click(session, '//nav//button[normalize-space(.)="Inventory"]', 'the Inventory section');
  await click(session, `//tr[.//*[normalize-space(.)="${PRODUCT}"]]//button[normalize-space(.)="View"]`, 'the product row');
  await session.wait(until.elementLocated(By.xpath(DRAWER)), 20000);
}

// cups-pdf names each PDF after the job; label tests of other kinds share the folder.
const jobFiles = () => readdirSync(join(cupsDir, 'out')).filter((name) => name.endsWith('.pdf') && !name.startsWith('label_'));
const pages = (file) => Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [join(cupsDir, 'out', file)], { encoding: 'utf8' }))?.[1]);

async function waitForJobs(session, count) {
  await session.wait(async () => jobFiles().length === count, 60000, `${count} print jobs in ${cupsDir}/out`);
  return jobFiles();
}

async function chooseOption(dialog, selectLabel, value) {
  const select = await dialog.findElement(By.xpath(`.//label[contains(normalize-space(.), "${selectLabel}")]//select`));
  await select.findElement(By.css(`option[value="${value}"]`)).click();
}

test('two labels in a label-printer format print as one two-page job, twice', { skip: !cupsDir && 'no private cupsd' }, async () => {
  assert.deepEqual(jobFiles(), []);
  const session = await openHostSession(driver.url, testHost(), [`--test-print-to=${queue}`]);
  try {
    await withPicture(session, 'labels', async () => {
    await openDrawer(session);
    await clickButton(session, DRAWER, 'Print labels');
    const dialog = await session.wait(until.elementLocated(By.xpath(LABELS)), 20000);
    const generate = await dialog.findElements(By.css('.serial-label-missing button'));
    if (generate.length > 0) {
      await generate[0].click();
      await session.wait(async () => (await dialog.findElements(By.css('.serial-label-missing'))).length === 0, 20000);
    }
    await chooseOption(dialog, 'Printer', 'label');
    await chooseOption(dialog, 'Label size', 'ql-62x29');
    const count = await dialog.findElement(By.css('input[type="number"]'));
    await count.sendKeys(Key.chord(Key.CONTROL, 'a'), '2');
    await session.wait(async () => (await unitsLine(session))?.startsWith('2 of '), 10000, 'the summary counts 2 labels');
    const units = await unitsLine(session);
    assert.match(units, /^2 of \d+ units$/);
    assert.ok(Number(/of (\d+)/.exec(units)[1]) >= 2, units);

    await clickButton(session, LABELS, 'Print labels');
    const [first] = await waitForJobs(session, 1);
    assert.equal(pages(first), 2);
    assert.equal(await unitsLine(session), units);

    await clickButton(session, LABELS, 'Print labels');
    const both = await waitForJobs(session, 2);
    const second = both.find((name) => name !== first);
    assert.equal(pages(second), 2);
    });
  } finally {
    await closeSession(session);
  }
});

test('the product sheet saved from the preview lies at the path the save dialog answers', { skip: !sheetPath && 'no save path' }, async () => {
  const session = await openHostSession(driver.url, testHost(), [`--test-save-dialog=${sheetPath}`]);
  try {
    await withPicture(session, 'sheet', async () => {
    await openDrawer(session);
    await clickButton(session, DRAWER, 'PDF');
    await session.wait(until.elementLocated(By.xpath(`${PREVIEW}//*[@role="img"][@aria-label="Page 1 of 1"]`)), 30000);
    await clickButton(session, PREVIEW, 'Download PDF');
    await session.wait(() => existsSync(sheetPath) && readFileSync(sheetPath).length > 5, 20000, `a file at ${sheetPath}`);
    assert.equal(readFileSync(sheetPath).subarray(0, 5).toString('latin1'), '%PDF-');
    });
  } finally {
    await closeSession(session);
  }
});
