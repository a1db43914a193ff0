// Starts WebKitWebDriver and a WebDriver session on the desktop host: the
// driver launches the host executable itself, with --automation.
import { spawn, spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { Builder, By } from 'selenium-webdriver';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

async function waitForDriver(url, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    try {
      const response = await fetch(`${url}/status`);
      if (response.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('WebKitWebDriver did not start');
}

// Stopping the driver first stops the hosts it started and then waits for it,
// so no host outlives its flow holding the test runner's output open.
export async function startDriver() {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'inherit', 'inherit'] });
  const exited = new Promise((resolve) => driver.once('exit', resolve));
  const url = `http://127.0.0.1:${port}`;
  await waitForDriver(url, 10000);
  return {
    url,
    stop: async () => {
      if (driver.exitCode !== null || driver.signalCode !== null) return;
      spawnSync('pkill', ['-TERM', '-P', String(driver.pid)]);
      driver.kill('SIGTERM');
      const kill = setTimeout(() => driver.kill('SIGKILL'), 5000);
      await exited;
      clearTimeout(kill);
    },
  };
}

// The addresses the app calls, led to the flow's stand-in on its free port
// (QMH_STANDIN_HTTPS_PORT), so a flow runs beside an app on the fixed ones.
const STAND_IN_HOSTS = ['api.qmh.localhost:8781', 'idp.qmh.localhost:8781'];
function standInAddresses(binary) {
  const port = process.env.QMH_STANDIN_HTTPS_PORT;
  if (!port || binary !== process.env.QMH_TEST_HOST_BINARY) return [];
  return STAND_IN_HOSTS.map((address) => `--test-connect-to=${address}:127.0.0.1:${port}`);
}

// A session on `binary`; `args` are passed to the host after --automation.
export async function openHostSession(driverUrl, binary, args = []) {
  const capabilities = {
    browserName: 'QMH',
    'webkitgtk:browserOptions': { binary, args: ['--automation', ...standInAddresses(binary), ...args] },
  };
  return new Builder().usingServer(driverUrl).withCapabilities(capabilities).build();
}

export const testHost = () => {
  const binary = process.env.QMH_TEST_HOST_BINARY;
  if (!binary) throw new Error('QMH_TEST_HOST_BINARY is not set');
  return binary;
};

// Closing the session closes the host's only window, which ends the host;
// the driver may then find the window gone before it answers.
export async function closeSession(session) {
  try {
    await session.quit();
  } catch (error) {
    if (error.name !== 'NoSuchWindowError') throw error;
  }
}

// Clicks what `locator` finds once it is there, finding it again when the page
// re-rendered it between the find and the click.
export async function clickWhenReady(session, locator, timeoutMs = 20000) {
  await session.wait(async () => {
    try {
      await (await session.findElement(locator)).click();
      return true;
    } catch (error) {
      if (error.name === 'StaleElementReferenceError' || error.name === 'NoSuchElementError') return false;
      throw error;
    }
  }, timeoutMs);
}

const pathOf = (session) => session.executeScript('return location.pathname');

// Signs in as `username` unless a session kept by an earlier flow of the same
// profile lands on the launcher by itself; the sign-in page may re-render or
// redirect while it is being filled in, so the form is found afresh each round.
export async function reachLauncher(session, username, password) {
  await session.wait(async () => {
    if ((await pathOf(session)) === '/dashboard') return true;
    try {
      const [field] = await session.findElements(By.css('#username'));
      if (!field || !(await field.isEnabled()) || (await field.getAttribute('value'))) return false;
      await field.sendKeys(username);
      await session.findElement(By.css('#password')).sendKeys(password);
      await session.findElement(By.css('form button[type="submit"]')).click();
    } catch (error) {
      if (error.name !== 'StaleElementReferenceError' && error.name !== 'NoSuchElementError') throw error;
    }
    return false;
  }, 30000);
}

// Page script: the stand-in at `api` reset to `settings` (its seed, its large domains), answering the status.
function RESET_STAND_IN(api, settings, done) {
  fetch(`${api}/__test__/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(settings) }).then(
    (response) => done(response.status),
    (error) => done(String(error)),
  );
}

// Resets the stand-in from the page, whose requests reach it at the test's address.
export async function resetStandIn(session, api, settings) {
  const status = await session.executeAsyncScript(`(${RESET_STAND_IN})(...arguments)`, api, settings);
  if (status !== 200) throw new Error(`the stand-in's reset answered ${status}`);
}

// A failing flow leaves a picture of the window in the home folder.
export async function withPicture(session, name, flow) {
  try {
    await flow();
  } catch (error) {
    writeFileSync(join(process.env.HOME, `${name}.png`), await session.takeScreenshot(), 'base64');
    throw error;
  }
}
