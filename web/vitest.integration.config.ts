import { defineConfig } from 'vitest/config';

// The REST services against a running stand-in: `npm run test:integration -w web`.
// QMH_SERVICE_BINARY names the stand-in to start (ctest passes the build's own).
export default defineConfig({
  test: {
    environment: 'node',
    include: ['**/*.integration.ts'],
    exclude: ['node_modules/**'],
    globalSetup: ['./core/session/testing/standInGlobalSetup.ts'],
    setupFiles: ['./vitest.integration.setup.ts'],
    env: { TZ: 'UTC' },
    // One stand-in for the run: files take turns, each resets it first.
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
