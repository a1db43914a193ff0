// A required update in the real host, with no click at all: the dialog
// opens by itself and downloads, the recorded installer receives the
// downloaded package, and the host then ends by itself with status 0, which
// ends the WebDriver session. The host runs under recorded_host.sh, whose
// output file and exit file outlive it.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { after, before, test } from 'node:test';
import { closeSession, openHostSession, startDriver, testHost } from './hostSession.mjs';

const HOST_OUTPUT = process.env.QMH_RECORDED_HOST_OUTPUT;
const HOST_EXIT = process.env.QMH_RECORDED_HOST_EXIT;
const DIALOG_LINE = 'update-dialog ';
const LAUNCH_LINE = 'installer-launch ';

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

async function within(ms, what, probe) {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`${what} within ${ms} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const hostOutput = () => (existsSync(HOST_OUTPUT) ? readFileSync(HOST_OUTPUT, 'utf8') : '');

// The page's console reaches the host's output: each change of the dialog
// is written there, so it survives the host.
const WATCH_DIALOG = `
  let last = '';
  new MutationObserver(() => {
    const dialog = document.querySelector('[role="alertdialog"]');
    if (!dialog) return;
    const seen = JSON.stringify({
      text: dialog.innerText,
      buttons: [...dialog.querySelectorAll('button')].map((button) => button.innerText.trim()),
    });
    if (seen !== last) console.log(${JSON.stringify(DIALOG_LINE)} + (last = seen));
  }).observe(document.body, { subtree: true, childList: true, characterData: true });`;

// Complete lines only: the host may be writing the last one.
function linesAfter(output, prefix) {
  return output
    .split('\n')
    .slice(0, -1)
    .filter((line) => line.includes(prefix))
    .map((line) => JSON.parse(line.slice(line.indexOf(prefix) + prefix.length)));
}

test('a required update opens its dialog, installs and ends the host without a click', { timeout: 120000 }, async (t) => {
  assert.ok(HOST_OUTPUT && HOST_EXIT && process.env.QMH_TEST_UPDATE_PACKAGE, 'run it through run_updater_required.sh');
  t.after(() => console.log(`host output:\n${hostOutput()}`));
  const session = await openHostSession(driver.url, testHost(), [
    `--test-updater-endpoint=${process.env.QMH_TEST_UPDATER_ENDPOINT}`,
    `--test-updater-pubkey=${process.env.QMH_TEST_UPDATER_PUBKEY}`,
    '--test-installer=record',
  ]);
  let ended = false;
  try {
    // The client checks 5 seconds after start: the watch is in place long before.
    await session.executeScript(WATCH_DIALOG);
    const [opened] = await within(30000, 'the dialog did not open by itself', () => {
      const dialogs = linesAfter(hostOutput(), DIALOG_LINE);
      return dialogs.length > 0 ? dialogs : undefined;
    });
    assert.match(opened.text, /A new version is available/);
    assert.match(opened.text, /Version 0\.6\.0 · Required update/);

    const status = await within(30000, 'the host did not end by itself', () =>
      existsSync(HOST_EXIT) ? readFileSync(HOST_EXIT, 'utf8').trim() : undefined,
    );
    ended = true;
    assert.equal(status, '0', 'the host did not exit cleanly');

    const output = hostOutput();
    const dialogs = linesAfter(output, DIALOG_LINE);
    for (const dialog of dialogs) assert.ok(!dialog.buttons.includes('Later'), 'a required update offered "Later"');
    assert.ok(dialogs.some((dialog) => /Downloading update/.test(dialog.text)), 'the download never showed');

    const launches = linesAfter(output, LAUNCH_LINE);
    assert.equal(launches.length, 1, 'not exactly one installer start');
    const [{ program, arguments: args, workingDirectory }] = launches;
    assert.equal(program, 'dpkg');
    assert.equal(args.length, 2);
    assert.equal(args[0], '-i');
    assert.equal(workingDirectory, dirname(args[1]));
    const published = readFileSync(process.env.QMH_TEST_UPDATE_PACKAGE);
    assert.ok(readFileSync(args[1]).equals(published), 'the installer got other bytes than the published package');

    // The host's end ends the session: the driver answers, and says so.
    await assert.rejects(session.getTitle(), { name: 'NoSuchSessionError' });
  } finally {
    // Only a host that is still running has a session to close.
    if (!ended) await closeSession(session).catch((error) => console.log(`closing the session: ${error.message}`));
  }
});
