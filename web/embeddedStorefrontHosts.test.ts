// @vitest-environment node
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { afterAll, beforeAll, expect, it } from 'vitest';

const CONFIG = join(dirname(fileURLToPath(import.meta.url)), 'vite.config.ts');
const GIVEN = {
  VITE_STOREFRONT_FONTS_URL: 'https://fonts.shop-settings.example/css2',
  VITE_IMAGE_CDN_HOST: 'https://images.shop-settings.example/cdn',
};
let outDir = '';

beforeAll(async () => {
  outDir = await mkdtemp(join(tmpdir(), 'qmh-embedded-build-'));
  // Built as the shipped bundle is, not as the test run's development code.
  const nodeEnv = process.env.NODE_ENV;
  Object.assign(process.env, GIVEN, { NODE_ENV: 'production' });
  try {
    await build({ configFile: CONFIG, mode: 'production', logLevel: 'silent', build: { outDir, emptyOutDir: true } });
  } finally {
    for (const name of Object.keys(GIVEN)) delete process.env[name];
    process.env.NODE_ENV = nodeEnv;
  }
}, 240_000);

afterAll(() => rm(outDir, { recursive: true, force: true }));

it('the bundle the host embeds takes the storefront’s web-font service and image host from the build settings', async () => {
  const assets = join(outDir, 'assets');
  const scripts = (await readdir(assets)).filter((name) => name.endsWith('.js'));
  const bundle = (await Promise.all(scripts.map((name) => readFile(join(assets, name), 'utf8')))).join('\n');
  for (const address of Object.values(GIVEN)) expect(bundle.includes(address), address).toBe(true);
});
