import { defineConfig } from '@playwright/test';
import base, { TEST_BUILD_SPECS } from './playwright.config';

// Flows that need the test build (.env.fixtures) run against it, served on a port of its own beside the
// stand-in: the catalogue's, whose settings point at the stand-in's fixtures, and those of the
// applications the shipped build holds back as "coming soon".
export default defineConfig({
  ...base,
  testMatch: TEST_BUILD_SPECS,
  testIgnore: [],
  use: { ...base.use, baseURL: 'http://127.0.0.1:4174' },
  webServer: [
    {
      command:
        'npx vite build --mode fixtures --outDir ../build/dist-fixtures --emptyOutDir --logLevel warn && ' +
        'npx vite preview --outDir ../build/dist-fixtures --host 127.0.0.1 --port 4174 --strictPort',
      url: 'http://127.0.0.1:4174',
      reuseExistingServer: !process.env.CI,
      timeout: 240_000,
    },
    ...(Array.isArray(base.webServer) ? base.webServer.slice(1) : []),
  ],
});
