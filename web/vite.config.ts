/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

export default defineConfig({
  base: '/',
  plugins: [react(), tailwindcss()],
  // The sign-in library bundles a Node-era Buffer that reads `global` when it loads.
  define: { global: 'globalThis' },
  build: {
    outDir: '../dist',
    emptyOutDir: true,
  },
  test: {
    environment: 'jsdom',
    include: ['**/*.test.{ts,tsx}'],
    setupFiles: ['./vitest.setup.ts'],
    // Dates must not depend on the machine running the tests.
    env: { TZ: 'UTC' },
    // A busy machine takes a screen test past the 5 s default; a test that hangs still fails.
    testTimeout: 20_000,
    // Canvas and image work runs in Chromium: vitest.browser.config.ts.
    exclude: ['node_modules/**', 'e2e/**', '**/*.browser.test.ts'],
  },
});
