import { defineConfig } from 'vitest/config';
import browser from './vitest.browser.config';

// Printed figures measured in Chromium (`*.benchmark.browser.ts`), not timed tests: run one by name with
// `npx vitest run --config vitest.browser-benchmark.config.ts <file>`.
export default defineConfig({
  ...browser,
  test: { ...browser.test, include: ['**/*.benchmark.browser.ts'], testTimeout: 300_000 },
});
