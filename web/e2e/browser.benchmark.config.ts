import { defineConfig } from '@playwright/test';
import base from '../playwright.config';

// The browser benchmarks (e2e/*.benchmark.ts, one file with --grep or by name): not tests, so the normal run
// (its *.spec.ts match) never picks them up. One at a time: each resets the stand-in to its large seed.
export default defineConfig({
  ...base,
  testDir: '.',
  testMatch: '*.benchmark.ts',
  globalSetup: undefined,
  fullyParallel: false,
  workers: 1,
  webServer: (Array.isArray(base.webServer) ? base.webServer : []).map((server) => ({ ...server, cwd: '..' })),
});
