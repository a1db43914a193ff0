import { defineConfig } from '@playwright/test';
import base from '../playwright.config';

// The browser benchmarks only: not tests, so the normal run (its *.spec.ts match) never picks them up.
// One at a time: each resets the stand-in to its large seed. Name one on the command line to run it alone.
export default defineConfig({
  ...base,
  testDir: '.',
  testMatch: '*.benchmark.ts',
  globalSetup: undefined,
  fullyParallel: false,
  workers: 1,
  webServer: (Array.isArray(base.webServer) ? base.webServer : []).map((server) => ({ ...server, cwd: '..' })),
});
