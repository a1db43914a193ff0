// Starts the stand-in service for the browser flows on the free ports their configuration chose
// (e2e/support/testPorts.ts), with its test controls, on a fresh data folder that is removed again when the run ends.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// Without the two settings, the stand-in and TLS folder of this clone's own build.
const build = (path) => fileURLToPath(new URL(`../../../build/${path}`, import.meta.url));
const binary = process.env.QMH_SERVICE_BINARY || build('service/qmh-service');
const tlsDir = process.env.QMH_STANDIN_TLS || build('standin-tls');
const dataDir = mkdtempSync(join(tmpdir(), 'qmh-e2e-standin-'));

const child = spawn(
  binary,
  [
    '--data-dir', dataDir, '--tls-dir', tlsDir,
    '--http-port', process.env.QMH_E2E_STANDIN_HTTP_PORT, '--https-port', process.env.QMH_E2E_STANDIN_HTTPS_PORT,
    // The addresses it hands out are the app's, which the browser leads to these ports.
    '--public-url', 'https://api.qmh.localhost:8781',
    '--test-controls',
  ],
  { stdio: 'inherit' },
);
const cleanUp = () => rmSync(dataDir, { recursive: true, force: true });
child.on('exit', (code, signal) => {
  cleanUp();
  process.exit(code ?? (signal ? 1 : 0));
});
child.on('error', (error) => {
  console.error(`cannot start ${binary}: ${error.message}`);
  cleanUp();
  process.exit(1);
});
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.on(signal, () => child.kill('SIGTERM'));
