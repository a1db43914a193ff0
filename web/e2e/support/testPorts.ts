import { execFileSync } from 'node:child_process';

// The browser flows' own ports: free ones, chosen once by the runner and handed to its workers and servers through
// the environment, so the flows run beside an app that holds the fixed ones (the stand-in's 8780 and 8781).
const NAMES = {
  preview: 'QMH_E2E_PREVIEW_PORT',
  testBuildPreview: 'QMH_E2E_TEST_BUILD_PREVIEW_PORT',
  standInHttp: 'QMH_E2E_STANDIN_HTTP_PORT',
  standInHttps: 'QMH_E2E_STANDIN_HTTPS_PORT',
} as const;

// Held open together, so the ports differ; the configuration is read synchronously, hence a child process.
const CHOOSE = `
const net = require('node:net');
const servers = Array.from({ length: Number(process.argv[1]) }, () => net.createServer());
Promise.all(servers.map((server) => new Promise((resolve) => server.listen(0, '127.0.0.1', resolve)))).then(() => {
  process.stdout.write(servers.map((server) => server.address().port).join(' '));
  servers.forEach((server) => server.close());
});`;

const names = Object.values(NAMES);
if (names.some((name) => !process.env[name])) {
  const ports = execFileSync(process.execPath, ['-e', CHOOSE, String(names.length)], { encoding: 'utf8' }).split(' ');
  names.forEach((name, index) => (process.env[name] = ports[index]));
}

const portOf = (name: string) => Number(process.env[name]);

export const TEST_PORTS = Object.freeze({
  preview: portOf(NAMES.preview),
  testBuildPreview: portOf(NAMES.testBuildPreview),
  standInHttp: portOf(NAMES.standInHttp),
  standInHttps: portOf(NAMES.standInHttps),
});

/** The addresses the built app calls, led by the browser to the flows' stand-in (Chromium's host mapping). */
export const STAND_IN_HOST_RULES = ['api.qmh.localhost:8781', 'idp.qmh.localhost:8781']
  .map((address) => `MAP ${address} 127.0.0.1:${TEST_PORTS.standInHttps}`)
  .join(', ');
