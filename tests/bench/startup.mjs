// Start-up figures of the test host (run under tests/host/with_xvfb.sh):
// process start to window shown, page loaded and first bridge message,
// median of N runs; then the resident memory of the host and its web
// processes once idle.  Usage: node startup.mjs <QMH-test> [runs]
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [binary, runsText = '10'] = process.argv.slice(2);
const runs = Number(runsText);

function startOnce(home) {
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'),
                XDG_RUNTIME_DIR: home, NO_AT_BRIDGE: '1' };
  const started = Date.now();
  const child = spawn(binary, ['--test-milestones', '--test-page=__tests__/bench_startup.html'], { env });
  const times = {};
  return new Promise((resolve) => {
    let buffer = '';
    child.stdout.on('data', (chunk) => {
      buffer += chunk;
      for (const match of buffer.matchAll(/milestone (\S+) (\d+)/g)) times[match[1]] ??= Number(match[2]) - started;
      if (times['first-bridge-message'] !== undefined && times['load-finished'] !== undefined) resolve({ child, times });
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
