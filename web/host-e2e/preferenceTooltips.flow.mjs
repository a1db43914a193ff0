// The theme and language buttons inside the real host: right after a click,
// with the pointer still on the button, its tooltip names what the next
// click does. Each button is clicked twice, so every screen ends as it began.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By } from 'selenium-webdriver';
import { clickWhenReady, closeSession, openHostSession, reachLauncher, startDriver, testHost } from './hostSession.mjs';

const SAMPLE_PASSWORD = 'Harbor!Sample42';
let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

const path = (session) => session.executeScript('return location.pathname');

// The tooltip the pointer shows: the hovered button's own text, once drawn.
const shownTooltip = (session) =>
  session.executeScript(`
    const button = [...document.querySelectorAll('button:hover')].pop();
    if (!button) return null;
    const tip = getComputedStyle(button, '::after');
    return {
      text: tip.visibility === 'visible' ? tip.content.replace(/^"|"$/g, '') : null,
      nativeTitle: button.getAttribute('title'),
    };`);

// Each pair: the button's name before a click and after it.
const SCREENS = [
  { screen: 'sign-in', buttons: [['Use dark mode', 'Use light mode'], ['Cambiar a español', 'Switch to English']] },
  { screen: 'launcher', buttons: [['Use dark mode', 'Use light mode'], ['Cambiar a español', 'Switch to English']] },
  { screen: 'suite', buttons: [['Use dark theme', 'Use light theme'], ['Cambiar a español', 'Switch to English']] },
];

async function clickAndReadTooltip(session, label, expected) {
  await clickWhenReady(session, By.xpath(`//button[@aria-label="${label}"]`));
  // Read before the host shows a native tooltip: the driver's calls, screenshots too, stall while one is up.
  let last = await shownTooltip(session);
  assert.equal(last?.nativeTitle, null, `"${label}" has a native tooltip, which the host leaves naming the old action`);
  await session
    .wait(async () => {
      last = await shownTooltip(session);
      return last?.text === expected;
    }, 5000)
    .catch(() => assert.fail(`after "${label}" the tooltip reads ${JSON.stringify(last?.text)}, not "${expected}"`));
}

async function toggleEachTwice(session, buttons) {
  for (const [before, after] of buttons) {
    await clickAndReadTooltip(session, before, after);
    await clickAndReadTooltip(session, after, before);
  }
}

async function reach(session, screen) {
  if (screen === 'sign-in') return session.wait(async () => (await session.findElements(By.css('#username'))).length > 0, 20000);
  if (screen === 'launcher') return reachLauncher(session, 'olivia.owner', SAMPLE_PASSWORD);
  await clickWhenReady(session, By.xpath('//*[@role="button"][.//h3[normalize-space(.)="Inventory Management"]]'));
  await session.wait(async () => (await path(session)) === '/suite/inventory', 20000);
}

// No picture on failure (withPicture): with a native tooltip up it would wait for the flow's time limit.
test('on the sign-in page, the launcher and the suite the tooltips tell the next click at once', async () => {
  const session = await openHostSession(driver.url, testHost());
  try {
    for (const { screen, buttons } of SCREENS) {
      await reach(session, screen);
      await toggleEachTwice(session, buttons);
    }
  } finally {
    await closeSession(session);
  }
});
