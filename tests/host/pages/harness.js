// Shared by the host test pages: collects failed checks and reports the
// verdict to the test host, which exits 0 or 1 with it.
const failures = [];
const host = window.__QMH_HOST__;

export function check(what, actual, expected) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) failures.push(`${what}: expected ${e}, got ${a}`);
}

export function fact(what, condition) {
  if (!condition) failures.push(what);
}

// The rejection text of a call, or a marker when it resolved.
export async function rejection(name, args) {
  try {
    const value = await host.invoke(name, args);
    return { resolved: value };
  } catch (error) {
    return error;
  }
}

export function waitFor(condition, what, timeoutMs = 10000) {
  const start = Date.now();
  return new Promise((resolve, reject) => {
    (async function poll() {
      const value = await condition();
      if (value) return resolve(value);
      if (Date.now() - start > timeoutMs) return reject(new Error(`timed out waiting for ${what}`));
      setTimeout(poll, 20);
    })();
  });
}

export async function report(extra = '') {
  await host.invoke('test_report', { ok: failures.length === 0, detail: failures.length ? failures.join('; ') : `all checks passed ${extra}` });
}

// Runs the checks; a failure is reported at once, a pass is ended by
// `finish` (by default the pass report).
export async function run(body, finish = () => report()) {
  try {
    if (!host) throw new Error('window.__QMH_HOST__ is missing');
    await body(host);
  } catch (error) {
    failures.push(`threw: ${error && error.message || error}`);
  }
  if (!host) return;
  if (failures.length) await report();
  else await finish();
}
