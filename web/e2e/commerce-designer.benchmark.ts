import { expect, test, type Page } from '@playwright/test';
import { arrangeSite, designTab } from './support/designerPage';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// Prints the time from a keystroke in a section's text to the designer's preview showing it, on a design at the
// limits (30 pages of 20 text sections, about 12 MB); asserts only that it works.
test.use({ viewport: { width: 1280, height: 800 } });

const PAGES = 30;
const SECTIONS = 20;
// Room for the typed characters under the 20,000-character limit of a text.
const BODY = 'Sturdy tools for real work, checked and ready to ship the same day. '.repeat(300).slice(0, 19_900);

const pagesAtTheLimits = () =>
  Array.from({ length: PAGES }, (_, p) => ({
    id: `page-${p}`,
    slug: p === 0 ? '' : `page-${p}`,
    title: p === 0 ? 'Home' : `Page ${p}`,
    kind: p === 0 ? 'home' : 'standard',
    sections: Array.from({ length: SECTIONS }, (_, s) => ({ id: `text-${p}-${s}`, type: 'rich_text', title: `Part ${s}`, body: BODY, align: 'left' })),
  }));

/** Milliseconds, in the page, from the next keydown until the preview's first text section ends with `shown`. */
async function timeKeystrokeToPreview(page: Page, shown: string) {
  await page.evaluate((shown) => {
    (window as unknown as { previewTiming: Promise<number> }).previewTiming = new Promise<number>((resolve) => {
      let start = 0;
      document.addEventListener('keydown', () => (start = performance.now()), { capture: true, once: true });
      const frame = document.querySelector('.dz-preview .preview-frame')!;
      const reached = () => frame.querySelector('.sf-rich-text p:last-of-type')?.textContent?.endsWith(shown) ?? false;
      const observer = new MutationObserver(() => {
        if (!start || !reached()) return;
        observer.disconnect();
        resolve(performance.now() - start);
      });
      observer.observe(frame, { childList: true, subtree: true, characterData: true });
    });
  }, shown);
  return () => page.evaluate(() => (window as unknown as { previewTiming: Promise<number> }).previewTiming);
}

test('a keystroke in a text section of a design at the limits, to the preview', async ({ page }) => {
  test.setTimeout(300_000);
  const owner = await newWorkspaceOwner('commerce-designer-bench');
  const site = await arrangeSite(owner, 'Harbor Limits');
  await owner.api('PUT', `/api/v1/sites/${site.id}`, { pages: pagesAtTheLimits(), row_version: site.row_version });

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  const appStart = Date.now();
  await page.goto('/suite/ecommerce');
  await expect(page.getByRole('button', { name: /Current site/ })).toContainText('Harbor Limits', { timeout: 60_000 });
  const listMs = Date.now() - appStart;
  const opened = Date.now();
  await page.getByRole('navigation').getByRole('button', { name: /^Design/ }).click();
  await expect(page.locator('.dz-preview .sf-root')).toBeVisible({ timeout: 60_000 });
  const designMs = Date.now() - opened;
  await designTab(page, 'Pages').click();
  await expect(page.locator('.dz-preview .sf-rich-text').first()).toBeVisible({ timeout: 60_000 });
  const pagesMs = Date.now() - opened;

  await page.locator('.dz-section-main').first().click();
  const text = page.getByRole('textbox', { name: /^Text/ });
  await text.focus();
  await text.evaluate((area: HTMLTextAreaElement) => area.setSelectionRange(area.value.length, area.value.length));
  const times: number[] = [];
  let typed = '';
  for (const key of 'abcdefghijklmno') {
    typed += key;
    const timing = await timeKeystrokeToPreview(page, typed);
    await page.keyboard.press(key);
    times.push(await timing());
  }
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  const sorted = [...times].sort((a, b) => a - b);
  console.log(
    [
      `Designer at the limits (${PAGES} pages × ${SECTIONS} text sections of ${BODY.length} characters), Chromium:`,
      `the app opened to its site list read (12 MB): ${listMs} ms`,
      `Design pressed to the preview shown: ${designMs} ms; to the Pages tab with the home page's texts in it: ${pagesMs} ms`,
      `keystroke in a section's text to the preview showing it: median ${sorted[Math.floor(sorted.length / 2)]!.toFixed(0)} ms, ` +
        `fastest ${sorted[0]!.toFixed(0)} ms, slowest ${sorted.at(-1)!.toFixed(0)} ms over ${times.length} keys`,
    ].join('\n  '),
  );
});
