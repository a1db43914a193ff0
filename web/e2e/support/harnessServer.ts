import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, preview } from 'vite';

const configFile = fileURLToPath(new URL('../../vite.config.ts', import.meta.url));
// The app's own public files (the logo), which a harness folder as root would not have.
const publicDir = fileURLToPath(new URL('../../public', import.meta.url));

/**
 * Builds a harness page of `web/e2e/<folder>/` as the app is built (lazy chunks, the PDF worker as an
 * asset) and serves it on a free port.
 */
export async function startHarness(folder: string): Promise<{ url: string; close: () => Promise<void> }> {
  const root = fileURLToPath(new URL(`../${folder}/`, import.meta.url));
  const outDir = mkdtempSync(join(tmpdir(), `qmh-${folder}-`));
  await build({ configFile, root, publicDir, logLevel: 'error', build: { outDir, emptyOutDir: true, reportCompressedSize: false } });
  const server = await preview({ configFile, root, logLevel: 'error', build: { outDir }, preview: { host: '127.0.0.1', port: 0 } });
  return {
    url: server.resolvedUrls!.local[0],
    close: async () => {
      await server.close();
      rmSync(outDir, { recursive: true, force: true });
    },
  };
}
