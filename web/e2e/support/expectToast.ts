import { expect, type Page } from '@playwright/test';
import { shellToast } from './shellToast';

/** Waits for the shell's toast to say this; a failure's toast is an alert rather than a status. */
export function expectToast(page: Page, text: string | RegExp, { role = 'status', timeout }: { role?: 'status' | 'alert'; timeout?: number } = {}) {
  return expect(shellToast(page, text, role)).toHaveText(text, { timeout });
}
