// Starts a private stand-in for one integration run: a fresh data folder, free ports, test controls on.
// The page code under test reads its service address from the build settings, so they point here.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

// The stand-in of this checkout's own build, unless the caller names another.
const DEFAULT_BINARY = fileURLToPath(new URL('../../../../build/service/qmh-service', import.meta.url));

export default async function startStandIn(): Promise<() => Promise<void>> {
  const binary = process.env.QMH_SERVICE_BINARY || DEFAULT_BINARY;
  const dataDir = mkdtempSync(join(tmpdir(), 'qmh-web-standin-'));
  const child = spawn(binary, ['--data-dir', dataDir, '--http-port', '0', '--https-port', '0', '--test-controls'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const exited = once(child, 'exit');
  const line = await Promise.race([
    once(createInterface({ input: child.stdout! }), 'line').then(([text]) => String(text)),
    exited.then(([code]) => {
      throw new Error(`${binary} exited with ${String(code)} before listening`);
    }),
    once(child, 'error').then(([error]) => {
      throw new Error(`${binary} could not start: ${String(error)}`);
    }),
  ]);
  const match = /^qmh-service listening http=(\d+)/.exec(line);
  if (!match) throw new Error(`unexpected first line of the stand-in: ${line}`);
  const url = `http://127.0.0.1:${match[1]}`;
  process.env.QMH_STANDIN_URL = url;
  process.env.VITE_API_BASE_URL = url;
  process.env.VITE_COGNITO_ENDPOINT = `${url}/`;

  return async () => {
    child.kill('SIGTERM');
    await exited;
    rmSync(dataDir, { recursive: true, force: true });
  };
}
