// Start-up of the test host against the floor (qmh_minimal_webview: a bare
// web view showing a page from a custom scheme), side by side in one run on
// one X display: runs alternate between the two programs and the figures are
// medians. Given several test hosts (a build before a change and after it),
// each run starts all of them and the floor in turn, and the ratios are
// printed for each. Prints four ratios:
// - the sign-in page painted (read from the X server by qmh_screen_watch)
//   against the floor's page load finished;
// - the app's first bridge message against the floor's page load finished;
// - the idle proportional memory (PSS) of each process tree, QMH_BENCH_IDLE_S
//   seconds (30) after the page is up;
// - the styles the sign-in page has loaded against their 40 KB budget.
// Not a timed test: it asserts nothing. Run under tests/host/with_xvfb.sh:
//   tests/host/with_xvfb.sh node tests/bench/startup.mjs <build dir> [runs] [test host...]
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver } from '../../web/host-e2e/hostSession.mjs';

const [build, runsText = '9', ...hostArguments] = process.argv.slice(2);
if (!build) {
  console.error('usage: node tests/bench/startup.mjs <build dir> [runs] [test host...]');
  process.exit(2);
}
const runs = Number(runsText);
const hosts = (hostArguments.length > 0 ? hostArguments : [join(build, 'src/app/QMH-test')]).map((host) => resolve(host));
const floor = resolve(build, 'tests/bench/qmh_minimal_webview');
const screenWatch = resolve(build, 'tests/bench/qmh_screen_watch');
const idleSeconds = Number(process.env.QMH_BENCH_IDLE_S ?? 30);
const STYLES_BUDGET_KB = 40;

function freshHome() {
  const home = mkdtempSync(join(tmpdir(), 'qmh-bench-'));
  for (const folder of ['data', 'cache', 'config', 'runtime']) mkdirSync(join(home, folder), { mode: 0o700 });
  return {
    ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'), XDG_RUNTIME_DIR: join(home, 'runtime'),
    NO_AT_BRIDGE: '1', GDK_BACKEND: 'x11', LIBGL_ALWAYS_SOFTWARE: '1',
  };
}

// Starts `program`; `at(name)` resolves with the epoch ms that its
// milestone line gives, or with the time a plain line (such as "watching")
// was read.
function start(program, args = []) {
  const started = Date.now();
  // The page's console lines go to the host's stderr: left out of the figures.
  const child = spawn(program, args, { env: freshHome(), stdio: ['ignore', 'pipe', 'ignore'] });
  const seen = new Map();
  const waiting = new Map();
  let buffer = '';
  child.stdout.on('data', (chunk) => {
    buffer += chunk;
    const lines = buffer.split('\n');
    buffer = lines.pop();
    for (const line of lines) {
      const [, name, epoch] = /^milestone (\S+) (\d+)$/.exec(line) ?? [null, line.trim(), Date.now()];
      if (seen.has(name)) continue;
      seen.set(name, Number(epoch));
      waiting.get(name)?.resolve(Number(epoch));
    }
  });
  const ended = new Promise((r) => child.once('exit', r));
  const at = (name) => seen.has(name) ? Promise.resolve(seen.get(name)) : new Promise((resolveAt, reject) => {
    waiting.set(name, { resolve: resolveAt });
    void ended.then((code) => reject(new Error(`${program} ended with ${code} before ${name}`)));
  });
  return { child, at, started };
}

async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((r) => child.once('exit', r));
  child.kill('SIGTERM');
  await exited;
}

const since = (run, epochs) => Object.fromEntries(Object.entries(epochs).map(([name, epoch]) => [name, epoch - run.started]));

async function runFloor() {
  const floorRun = start(floor);
  return { times: since(floorRun, { 'load-finished': await floorRun.at('load-finished') }), child: floorRun.child };
}

// The watcher has the screen before the host starts, so no frame of the host is missed.
async function runApp(host) {
  const watcher = start(screenWatch);
  await watcher.at('watching');
  const app = start(host, ['--test-milestones']);
  const names = ['window-shown', 'load-finished', 'first-bridge-message'];
  const epochs = await Promise.all([...names.map((name) => app.at(name)), watcher.at('painted')]);
  await stop(watcher.child);
  return { times: since(app, Object.fromEntries([...names, 'painted'].map((name, i) => [name, epochs[i]]))), child: app.child };
}

function descendants(pid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(entry, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch {
      // ended meanwhile
    }
  }
  const tree = [String(pid)];
  for (let i = 0; i < tree.length; i += 1) {
    for (const [child, parent] of parents) if (parent === tree[i]) tree.push(child);
  }
  return tree;
}

const pssKiB = (pid) => Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]);

async function idlePssMiB(run) {
  const { child } = await run();
  await new Promise((r) => setTimeout(r, idleSeconds * 1000));
  const tree = descendants(child.pid).map((pid) => ({
    name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pss: pssKiB(pid) / 1024,
  }));
  await stop(child);
  return { total: tree.reduce((sum, p) => sum + p.pss, 0), tree };
}

// What the sign-in page has loaded by the time its form is there: every
// linked sheet as fetched, and the document's own style elements.
async function signInStylesBytes(host) {
  const driver = await startDriver();
  const session = await openHostSession(driver.url, host);
  await session.manage().setTimeouts({ script: 30000 });
  try {
    await session.wait(until.elementLocated(By.css('#username')), 30000);
    return await session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const bytes = (text) => new TextEncoder().encode(text).length;
      Promise.all([...document.styleSheets].map((sheet) =>
        sheet.href ? fetch(sheet.href).then((r) => r.text()).then(bytes) : bytes(sheet.ownerNode.textContent)))
        .then((sizes) => done(sizes.reduce((a, b) => a + b, 0)));`);
  } finally {
    await closeSession(session);
    await driver.stop();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values) => `median ${median(values)} ms (min ${Math.min(...values)}, max ${Math.max(...values)})`;

// Each run starts every program once; the order turns by one each run, so
// none of them is always first after an idle machine or after the floor.
const programs = [{ name: 'floor', run: runFloor }, ...hosts.map((host) => ({ name: host, run: () => runApp(host) }))];
const samples = new Map(programs.map(({ name }) => [name, []]));
for (let i = 0; i < runs; i += 1) {
  for (let k = 0; k < programs.length; k += 1) {
    const { name, run } = programs[(i + k) % programs.length];
    const { times, child } = await run();
    samples.get(name).push(times);
    await stop(child);
  }
}
const of = (name, milestone) => samples.get(name).map((times) => times[milestone]);
const floorLoad = median(of('floor', 'load-finished'));
const floorMemory = await idlePssMiB(runFloor);
const describe = (memory) => memory.tree.map((p) => `${p.name} ${p.pss.toFixed(1)}`).join(', ');
const ratio = (value, against) => (value / against).toFixed(2);
console.log(`floor, page load finished: ${spread(of('floor', 'load-finished'))} over ${runs} runs`);
console.log(`floor, idle PSS ${idleSeconds} s after load: ${floorMemory.total.toFixed(1)} MiB (${describe(floorMemory)})`);
for (const host of hosts) {
  console.log(`\n${host}`);
  for (const name of ['window-shown', 'load-finished', 'first-bridge-message', 'painted']) {
    console.log(`app, ${name}: ${spread(of(host, name))}`);
  }
  const appMemory = await idlePssMiB(() => runApp(host));
  console.log(`app, idle PSS ${idleSeconds} s after load: ${appMemory.total.toFixed(1)} MiB (${describe(appMemory)})`);
  console.log(`ratio sign-in painted / floor load finished: ${ratio(median(of(host, 'painted')), floorLoad)} (budget 1.40)`);
  console.log(`ratio first bridge message / floor load finished: ${ratio(median(of(host, 'first-bridge-message')), floorLoad)} (budget 1.30)`);
  console.log(`ratio idle PSS app / floor: ${ratio(appMemory.total, floorMemory.total)} (budget 1.30)`);
  const stylesKB = (await signInStylesBytes(host)) / 1024;
  console.log(`ratio sign-in styles / budget: ${ratio(stylesKB, STYLES_BUDGET_KB)} (${stylesKB.toFixed(1)} KB raw of ${STYLES_BUDGET_KB} KB)`);
}
