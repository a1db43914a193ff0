import { defineConfig } from 'vitest/config';

// Printed figures against a running stand-in, not timed tests: `npm run bench:inventory -w web`,
// `npm run bench:invoices -w web`, `npm run bench:accounting -w web`.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['**/*.benchmark.ts'],
    // The browser benchmark under e2e/ is Playwright's.
    exclude: ['node_modules/**', 'e2e/**'],
    globalSetup: ['./core/session/testing/standInGlobalSetup.ts'],
    fileParallelism: false,
    testTimeout: 600_000,
    hookTimeout: 120_000,
  },
});
