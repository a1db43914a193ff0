import { playwright } from '@vitest/browser-playwright';
import { defineConfig } from 'vitest/config';

// Tests of canvas, image decoding and encoding, which need a real browser: Debian's Chromium, headless.
export default defineConfig({
  define: { global: 'globalThis' },
  test: {
    include: ['**/*.browser.test.ts'],
    exclude: ['node_modules/**', 'e2e/**'],
    browser: {
      enabled: true,
      headless: true,
      provider: playwright({
        launchOptions: {
          executablePath: '/usr/bin/chromium',
          args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
        },
      }),
      instances: [{ browser: 'chromium' }],
    },
  },
});
