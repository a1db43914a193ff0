import { defineConfig } from '@playwright/test';
import { TEST_PORTS } from './e2e/support/testPorts';
import base from './playwright.config';

// The catalogue flows run against the test build, whose catalogue settings point at the stand-in's
// fixtures (.env.fixtures), served on a free port of its own beside the stand-in.
export default defineConfig({
  ...base,
  testMatch: 'catalogue-*.spec.ts',
  testIgnore: [],
  use: { ...base.use, baseURL: `http://127.0.0.1:${TEST_PORTS.cataloguePreview}` },
  webServer: [
    {
      command:
        'npx vite build --mode fixtures --outDir ../build/dist-fixtures --emptyOutDir --logLevel warn && ' +
        `npx vite preview --outDir ../build/dist-fixtures --host 127.0.0.1 --port ${TEST_PORTS.cataloguePreview} --strictPort`,
      url: `http://127.0.0.1:${TEST_PORTS.cataloguePreview}`,
      reuseExistingServer: !process.env.CI,
      timeout: 240_000,
    },
    ...(Array.isArray(base.webServer) ? base.webServer.slice(1) : []),
  ],
});
