import { defineConfig } from '@playwright/test';
import { TEST_PORTS } from './e2e/support/testPorts';
import base, { TEST_BUILD_SPECS } from './playwright.config';

// Flows that need the test build (.env.fixtures) run against it, served on a free port of its own beside
// the stand-in: the catalogue's, whose settings point at the stand-in's fixtures, and those of the
// applications the shipped build holds back as "coming soon".
export default defineConfig({
  ...base,
  testMatch: TEST_BUILD_SPECS,
  testIgnore: [],
  use: { ...base.use, baseURL: `http://127.0.0.1:${TEST_PORTS.testBuildPreview}` },
  webServer: [
    {
      command:
        'npx vite build --mode fixtures --outDir ../build/dist-fixtures --emptyOutDir --logLevel warn && ' +
        `npx vite preview --outDir ../build/dist-fixtures --host 127.0.0.1 --port ${TEST_PORTS.testBuildPreview} --strictPort`,
      url: `http://127.0.0.1:${TEST_PORTS.testBuildPreview}`,
      reuseExistingServer: !process.env.CI,
      timeout: 240_000,
    },
    ...(Array.isArray(base.webServer) ? base.webServer.slice(1) : []),
  ],
});
