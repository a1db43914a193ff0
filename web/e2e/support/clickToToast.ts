import type { Locator } from '@playwright/test';
import { TOAST_AFTER, WATCH_TOAST } from './writeToast.mjs';

/** Milliseconds from the click on `button` to the first frame showing a toast saying `text`, timed in the page. */
export async function clickToToast(button: Locator, text: string, timeoutMs = 120_000): Promise<number> {
  await button.evaluate(WATCH_TOAST, text);
  await button.click();
  const shown: unknown = await button.page().evaluate(`new Promise((done) => (${TOAST_AFTER})(${timeoutMs}, done))`);
  if (typeof shown !== 'number') throw new Error(`${text}: ${String(shown)}`);
  return shown;
}
