import type { Locator, Page } from '@playwright/test';

/** The shell's toast showing this text: a status, or an alert when it reports a failure. */
export function shellToast(page: Page, text: string | RegExp, role: 'status' | 'alert' = 'status'): Locator {
  return page.getByRole(role).filter({ hasText: text });
}
