// The page's own fetch inside the real host, against the host tests' TLS
// server (QMH_TLS_TEST_PORT): large bodies read whole with their bytes
// intact, and conditional requests carried both ways unaltered.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { closeSession, openHostSession, startDriver, testHost, withPicture } from './hostSession.mjs';

const port = process.env.QMH_TLS_TEST_PORT;
const ORIGIN = `https://tls-test.qmh.localhost:${port}`;

let driver;
before(async () => {
  driver = await startDriver();
});
after(() => driver?.stop());

// The server's /large sends byte i as i % 251: the page checks every byte,
// and the engine's own collector runs between the reads as it would on a
// page that allocates while a large answer arrives.
const DOWNLOAD = `const [url, done] = [arguments[0], arguments[arguments.length - 1]];
  const pressure = setInterval(() => { for (let i = 0; i < 50; i += 1) new Array(100000).fill(i); }, 5);
  fetch(url)
    .then((response) => response.arrayBuffer())
    .then((buffer) => {
      const bytes = new Uint8Array(buffer);
      let wrong = -1;
      for (let i = 0; i < bytes.length; i += 1) if (bytes[i] !== i % 251) { wrong = i; break; }
      done({ length: bytes.length, wrong });
    }, (error) => done({ error: String(error) }))
    .finally(() => clearInterval(pressure));`;

// A request with If-None-Match, then a 304 without a body.
const CONDITIONAL = `const [url, done] = [arguments[0], arguments[arguments.length - 1]];
  (async () => {
    const first = await fetch(url);
    const etag = first.headers.get('etag');
    const firstBody = await first.json();
    const again = await fetch(url, { headers: { 'If-None-Match': etag } });
    const againBody = await again.text();
    return { etag, firstStatus: first.status, firstBody, status: again.status, seen: again.headers.get('x-seen-if-none-match'),
             body: againBody, hasBody: again.body !== null, etagAgain: again.headers.get('etag') };
  })().then(done, (error) => done({ error: String(error) }));`;

test('the page reads large answers whole and carries conditional requests through the host', async () => {
  assert.ok(port, 'QMH_TLS_TEST_PORT is set');
  const session = await openHostSession(driver.url, testHost(), [
    `--test-allow-url=${ORIGIN}/*`,
    `--test-trust-pem=${process.env.QMH_TLS_TEST_CA}`,
  ]);
  try {
    await withPicture(session, 'page-fetch', async () => {
      // The app's scripts have put the host's fetch in place once the sign-in page shows.
      await session.wait(until.elementLocated(By.css('#username')), 60000);
      await session.manage().setTimeouts({ script: 120000 });
      for (const mib of [1, 8, 50]) {
        const size = mib * 1024 * 1024;
        const result = await session.executeAsyncScript(DOWNLOAD, `${ORIGIN}/large?size=${size}`);
        assert.deepEqual(result, { length: size, wrong: -1 }, `${mib} MiB`);
      }

      const conditional = await session.executeAsyncScript(CONDITIONAL, `${ORIGIN}/conditional`);
      assert.deepEqual(conditional, {
        etag: '"v1"',
        firstStatus: 200,
        firstBody: { version: 1 },
        status: 304,
        seen: '"v1"',
        body: '',
        hasBody: false,
        etagAgain: '"v1"',
      });
    });
  } finally {
    await closeSession(session);
  }
});
