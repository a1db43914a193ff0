import { defineConfig } from '@playwright/test';
import testBuild from '../playwright.testbuild.config';

// The browser benchmarks of the applications only the test build opens (e2e/commerce-*.benchmark.ts):
// not tests, so the normal runs never pick them up. One at a time.
export default defineConfig({
  ...testBuild,
  testDir: '.',
  testMatch: 'commerce-*.benchmark.ts',
  globalSetup: undefined,
  fullyParallel: false,
  workers: 1,
  webServer: (Array.isArray(testBuild.webServer) ? testBuild.webServer : []).map((server) => ({ ...server, cwd: '..' })),
});
