// Starts a private qmh-service for a test file: its own data folder, free
// ports, test controls on. ctest passes the binary and the TLS folder.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

export async function startStandIn() {
  const bin = process.env.QMH_SERVICE_BIN;
  const tlsDir = process.env.QMH_STANDIN_TLS_DIR;
  if (!bin || !tlsDir) throw new Error('QMH_SERVICE_BIN and QMH_STANDIN_TLS_DIR must be set');
  const dataDir = mkdtempSync(join(tmpdir(), 'qmh-standin-'));
  const child = spawn(
    bin,
    ['--data-dir', dataDir, '--tls-dir', tlsDir, '--http-port', '0', '--https-port', '0', '--test-controls'],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const exited = once(child, 'exit');
  const line = await Promise.race([
    once(createInterface({ input: child.stdout }), 'line').then(([text]) => text),
    exited.then(([code]) => {
      throw new Error(`qmh-service exited with ${code} before listening`);
    }),
  ]);
  const match = /^qmh-service listening http=(\d+) https=(\d+)$/.exec(line);
  if (!match) throw new Error(`unexpected first line: ${line}`);
  const httpUrl = `http://127.0.0.1:${match[1]}`;

  async function control(method, path, body) {
    const response = await fetch(`${httpUrl}/__test__/${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const data = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${response.status} ${JSON.stringify(data)}`);
    return data;
  }

  return {
    httpUrl,
    httpsUrl: `https://localhost:${match[2]}`,
    control,
    lastCode: async (username) =>
      (await control('GET', `last-code?username=${encodeURIComponent(username)}`)).code,
    async stop() {
      child.kill('SIGTERM');
      await exited;
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
