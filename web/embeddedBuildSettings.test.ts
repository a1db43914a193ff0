// @vitest-environment node
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { resolveConfig } from 'vite';
import { afterEach, describe, expect, it } from 'vitest';

const CONFIG = join(dirname(fileURLToPath(import.meta.url)), 'vite.config.ts');
const GIVEN = {
  VITE_ICECAT_API_TOKEN: 'api-secret',
  VITE_ICECAT_CONTENT_TOKEN: 'content-secret',
  VITE_SEARCH_API_KEY: 'search-secret',
  VITE_API_BASE_URL: 'https://api.example',
  VITE_CATALOG_PROVIDER: 'icecat',
};

afterEach(() => {
  for (const name of Object.keys(GIVEN)) delete process.env[name];
});

describe('the settings a build puts into the page', () => {
  it.each([
    { mode: 'production', what: 'the bundle the host embeds', credentials: false },
    { mode: 'fixtures', what: 'the catalogue test build', credentials: true },
    { mode: 'development', what: 'the dev server', credentials: true },
  ])('$what ($mode) carries the catalogue credentials: $credentials', async ({ mode, credentials }) => {
    Object.assign(process.env, GIVEN);
    const { env } = await resolveConfig({ configFile: CONFIG, mode, logLevel: 'silent' }, 'build');
    expect(env.VITE_API_BASE_URL).toBe('https://api.example');
    expect(env.VITE_CATALOG_PROVIDER).toBe('icecat');
    for (const name of ['VITE_ICECAT_API_TOKEN', 'VITE_ICECAT_CONTENT_TOKEN', 'VITE_SEARCH_API_KEY']) {
      expect(env[name]).toBe(credentials ? GIVEN[name as keyof typeof GIVEN] : undefined);
    }
  });
});
