/// <reference types="vitest/config" />
import { availableParallelism } from 'node:os';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

// The bundle the host embeds (the production build) never carries a catalogue credential: inside the host the
// host holds them. Only a browser build of its own (the dev server, the fixtures test build) takes VITE_ICECAT_* and
// VITE_SEARCH_API_* into the page. The service addresses, the storefront's web-font service and image host among
// them, are settings of every build.
const EMBEDDED_BUILD_SETTINGS = [
  'VITE_API_',
  'VITE_COGNITO_',
  'VITE_UPDATE_HOST',
  'VITE_STORE_',
  'VITE_CATALOG_PROVIDER',
  'VITE_STOREFRONT_FONTS_URL',
  'VITE_IMAGE_CDN_HOST',
];

export default defineConfig(({ mode }) => ({
  base: '/',
  envPrefix: mode === 'production' ? EMBEDDED_BUILD_SETTINGS : 'VITE_',
  plugins: [react(), tailwindcss()],
  // The sign-in library bundles a Node-era Buffer that reads `global` when it loads.
  define: { global: 'globalThis' },
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    // One character beyond Latin-1 makes the engine hold and parse a whole script as 16-bit text; escaped, every
    // chunk stays 8-bit, so the first screen's script parses sooner.
    rolldownOptions: { output: { charset: 'ascii' } },
  },
  test: {
    environment: 'jsdom',
    include: ['**/*.test.{ts,tsx}'],
    setupFiles: ['./vitest.setup.ts'],
    // Dates must not depend on the machine running the tests.
    env: { TZ: 'UTC' },
    // A busy machine takes a screen test past the 5 s default; a test that hangs still fails.
    testTimeout: 20_000,
    // One file per core: the default leaves a core to the main process, a single worker on a two-core runner.
    maxWorkers: availableParallelism(),
    // Canvas and image work runs in Chromium: vitest.browser.config.ts.
    // The lint's fixtures are read by its tests, never run.
    exclude: ['node_modules/**', 'e2e/**', '**/*.browser.test.ts', 'lint/fixtures/**'],
  },
}));
