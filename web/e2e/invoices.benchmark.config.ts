import { defineConfig } from '@playwright/test';
import base from '../playwright.config';

// The invoices benchmark only: not a test, so the normal run (its *.spec.ts match) never picks it up.
export default defineConfig({
  ...base,
  testDir: '.',
  testMatch: 'invoices.benchmark.ts',
  globalSetup: undefined,
  fullyParallel: false,
  workers: 1,
  webServer: (Array.isArray(base.webServer) ? base.webServer : []).map((server) => ({ ...server, cwd: '..' })),
});
