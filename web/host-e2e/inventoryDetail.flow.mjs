// The inventory detail drawer inside the real host: the product sheet is
// saved through the save-dialog seam (--test-save-dialog).
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, reachLauncher, startDriver, testHost, withPicture } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
const PRODUCT = 'Cordless Impact Driver';
const sheetPath = process.env.QMH_SAVE_PATH;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const path = (session) => session.executeScript('return location.pathname');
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
const PREVIEW = '//*[@role="dialog"][.//*[@id="pdf-preview-title"]]';

async function openDrawer(session) {
  await reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
  await click(session, '//*[@role="button"][.//h3[normalize-space(.)="Inventory Management"]]', 'the Inventory Management card');
  await session.wait(async () => (await path(session)) === '/suite/inventory', 20000);
  await click(session, '//nav//button[normalize-space(.)="Inventory"]', 'the Inventory section');
  await click(session, `//tr[.//*[normalize-space(.)="${PRODUCT}"]]//button[normalize-space(.)="View"]`, 'the product row');
  await session.wait(until.elementLocated(By.xpath(DRAWER)), 20000);
  // A click lands where its button was when it was aimed: a drawer still
  // sliding in takes it somewhere else.
  const settled = 'return document.querySelector("aside.inventory-drawer.open").getAnimations({ subtree: true }).length === 0';
  await session.wait(() => session.executeScript(settled), 10000, 'the drawer at rest');
}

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
