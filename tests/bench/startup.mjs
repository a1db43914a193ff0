// Start-up figures of the test host (run under tests/host/with_xvfb.sh):
// process start to window shown, page loaded and first bridge message,
// median of N runs; then the resident memory of the host and its web
// processes once idle. With a minimal web view program (tests/bench's
// qmh_minimal_webview) the runs alternate between the real app's start
// page and that program, and the app's first bridge message is set
// against the minimal window's page load of the same run.
// Usage: node startup.mjs <QMH-test> [runs] [qmh_minimal_webview]
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [binary, runsText = '10', minimal] = process.argv.slice(2);
const runs = Number(runsText);

function startOnce(home, program = binary, args = ['--test-milestones', '--test-page=__tests__/bench_startup.html'],
                   awaited = ['first-bridge-message', 'load-finished']) {
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'),
                XDG_RUNTIME_DIR: home, NO_AT_BRIDGE: '1' };
  const started = Date.now();
  const child = spawn(program, args, { env });
  const times = {};
  return new Promise((resolve) => {
    let buffer = '';
    child.stdout.on('data', (chunk) => {
      buffer += chunk;
      for (const match of buffer.matchAll(/milestone (\S+) (\d+)/g)) times[match[1]] ??= Number(match[2]) - started;
      if (awaited.every((name) => times[name] !== undefined)) resolve({ child, times });
    });
  });
}

function rssKiB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

function children(pid) {
  return readdirSync('/proc').filter((d) => /^\d+$/.test(d)).filter((d) => {
    try {
      return readFileSync(`/proc/${d}/stat`, 'utf8').split(') ')[1].split(' ')[1] === String(pid);
    } catch {
      return false;
    }
  });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function stop(child) {
  if (child.exitCode !== null) return;
  child.kill('SIGTERM');
  await new Promise((r) => child.on('exit', r));
}

if (minimal) {
  const app = [];
  const yardstick = [];
  for (let i = 0; i < runs; i += 1) {
    const appRun = await startOnce(mkdtempSync(join(tmpdir(), 'qmh-bench-')), binary, ['--test-milestones'],
                                   ['first-bridge-message']);
    app.push(appRun.times['first-bridge-message']);
    await stop(appRun.child);
    const bare = await startOnce(mkdtempSync(join(tmpdir(), 'qmh-bench-')), minimal, [], ['load-finished']);
    yardstick.push(bare.times['load-finished']);
    await stop(bare.child);
  }
  const [a, m] = [median([...app]), median([...yardstick])];
  console.log(`app start page, first bridge message: median ${a} ms (min ${Math.min(...app)}, max ${Math.max(...app)})`);
  console.log(`minimal web view, page loaded: median ${m} ms (min ${Math.min(...yardstick)}, max ${Math.max(...yardstick)})`);
  console.log(`ratio ${(a / m).toFixed(2)} over ${runs} runs each`);
  process.exit(0);
}
const samples = { 'window-shown': [], 'load-finished': [], 'first-bridge-message': [] };
let memory = null;
for (let i = 0; i < runs; i += 1) {
  const home = mkdtempSync(join(tmpdir(), 'qmh-bench-'));
  const { child, times } = await startOnce(home);
  for (const key of Object.keys(samples)) samples[key].push(times[key]);
  if (i === runs - 1) {
    await new Promise((r) => setTimeout(r, 3000));
    const host = rssKiB(child.pid);
    const helpers = children(child.pid).map((pid) => ({ pid, rss: rssKiB(pid),
      name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim() }));
    memory = { host, helpers };
  }
  child.kill('SIGTERM');
  await new Promise((r) => child.on('exit', r));
}
for (const [key, values] of Object.entries(samples)) {
  console.log(`${key}: median ${median([...values])} ms (min ${Math.min(...values)}, max ${Math.max(...values)}) over ${runs} runs`);
}
const total = memory.host + memory.helpers.reduce((sum, h) => sum + h.rss, 0);
console.log(`idle resident memory: host ${Math.round(memory.host / 1024)} MiB; ` +
  memory.helpers.map((h) => `${h.name} ${Math.round(h.rss / 1024)} MiB`).join('; ') + `; total ${Math.round(total / 1024)} MiB`);
