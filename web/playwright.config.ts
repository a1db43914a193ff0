import { availableParallelism } from 'node:os';
import { defineConfig } from '@playwright/test';
import { STAND_IN_HOST_RULES, TEST_PORTS } from './e2e/support/testPorts';

// Runs against the built app in dist/ (npm run build first), in Debian's Chromium, and the stand-in service
// (QMH_SERVICE_BINARY and QMH_STANDIN_TLS name its binary and TLS folder), all on free ports: the browser leads
// the addresses the built app calls to the stand-in's.

/** The flows that run against the test build: playwright.testbuild.config.ts. */
export const TEST_BUILD_SPECS = ['catalogue-*.spec.ts', 'commerce-*.spec.ts', 'crm-*.spec.ts'];

export default defineConfig({
  testDir: './e2e',
  testIgnore: TEST_BUILD_SPECS,
  globalSetup: './e2e/support/resetStandIn.ts',
  fullyParallel: true,
  // Half the cores this run may use (the default counts every core of the machine), and never fewer than two:
  // a flow mostly waits on the browser and the stand-in.
  workers: Math.max(2, Math.floor(availableParallelism() / 2)),
  reporter: [['list']],
  // A loaded 2-core runner can take seconds to show what an idle machine shows at once; a passing check waits no longer.
  expect: { timeout: 10_000 },
  use: {
    baseURL: `http://127.0.0.1:${TEST_PORTS.preview}`,
    headless: true,
    ignoreHTTPSErrors: true,
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        `--host-resolver-rules=${STAND_IN_HOST_RULES}`,
      ],
    },
  },
  webServer: [
    {
      command: `npx vite preview --outDir ../dist --host 127.0.0.1 --port ${TEST_PORTS.preview} --strictPort`,
      url: `http://127.0.0.1:${TEST_PORTS.preview}`,
      reuseExistingServer: !process.env.CI,
      timeout: 60_000,
    },
    {
      command: 'node e2e/support/startStandIn.mjs',
      url: `http://127.0.0.1:${TEST_PORTS.standInHttp}/__test__/faults`,
      reuseExistingServer: !process.env.CI,
      timeout: 60_000,
      // A signal it can answer, so its data folder is removed; the default is SIGKILL.
      gracefulShutdown: { signal: 'SIGTERM', timeout: 5_000 },
    },
  ],
});
