import { importDirectionConfig } from './lint/importDirectionConfig.js';

// Lint checks only the direction of imports; style is left to the compiler and review.
export default [
  {
    ignores: ['node_modules/', 'dist/', 'test-results/', 'playwright-report/', 'blob-report/', 'coverage/', 'lint/fixtures/'],
  },
  ...importDirectionConfig(import.meta.dirname),
];
