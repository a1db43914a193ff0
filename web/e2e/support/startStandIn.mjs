// Starts the stand-in service for the browser flows on the ports the built app talks to, with its
// test controls, on a fresh data folder that is removed again when the run ends.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

// By default the stand-in of this checkout's own build, so the flows run against the service they came with.
const build = fileURLToPath(new URL('../../../build/', import.meta.url));
const binary = process.env.QMH_SERVICE_BINARY || join(build, 'service/qmh-service');
const tlsDir = process.env.QMH_STANDIN_TLS || join(build, 'standin-tls');
const dataDir = mkdtempSync(join(tmpdir(), 'qmh-e2e-standin-'));

const child = spawn(
  binary,
  ['--data-dir', dataDir, '--tls-dir', tlsDir, '--http-port', '8780', '--https-port', '8781', '--test-controls'],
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
