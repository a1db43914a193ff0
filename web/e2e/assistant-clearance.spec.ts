import { expect, test, type Page } from '@playwright/test';
import { SHELL_EN } from '../core/i18n/dictionaries/en/shell';
import { ASSISTANT_EN } from '../core/i18n/dictionaries/en/shellAssistant';
import { STATISTICS_EN } from '../core/i18n/dictionaries/en/statistics';
import { signIn } from './support/standIn';

// The assistant's launcher stays in the window's lower right corner over every section: at the end of a section's
// scroll area nothing under it is a control or a figure, and while a modal dialog is open it is not there at all.
// On the sample workspace, whose sections are the fullest a new user meets.
test.describe.configure({ timeout: 120_000 });

const SECTIONS = Object.values(SHELL_EN.nav.items);

/** What lies under the launcher, sampled over its disc: controls, texts and pictures of the section. */
function coveredByLauncher(): string[] {
  const launcher = document.querySelector('.assistant-launcher');
  const main = document.querySelector('.main-content');
  if (!launcher || !main) return ['no launcher or no section'];
  const box = launcher.getBoundingClientRect();
  const found = new Set<string>();
  const interactive = 'a[href], button, input, select, textarea, summary, [role="button"], [role="link"], [tabindex]:not([tabindex="-1"])';
  for (let row = 0; row <= 6; row += 1)
    for (let column = 0; column <= 6; column += 1) {
      const x = box.left + (box.width * column) / 6;
      const y = box.top + (box.height * row) / 6;
      if (Math.hypot(x - (box.left + box.width / 2), y - (box.top + box.height / 2)) > box.width / 2) continue;
      for (const element of document.elementsFromPoint(x, y)) {
        if (launcher.contains(element) || !main.contains(element) || element === main) continue;
        const control = element.closest(interactive);
        if (control && main.contains(control)) found.add(`control: ${control.tagName.toLowerCase()} ${(control.textContent ?? '').trim().slice(0, 40)}`);
        if (element.closest('svg, img, canvas')) found.add(`picture: ${element.tagName.toLowerCase()}`);
        for (const node of element.childNodes) {
          if (node.nodeType !== Node.TEXT_NODE || !node.textContent?.trim()) continue;
          const range = document.createRange();
          range.selectNodeContents(node);
          if ([...range.getClientRects()].some((rect) => x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom))
            found.add(`text: ${node.textContent.trim().slice(0, 40)}`);
        }
      }
    }
  return [...found];
}

async function openSection(page: Page, name: string) {
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true }).click();
  if (name === SHELL_EN.nav.items.dashboard) await expect(page.locator('.dash-page')).toBeVisible();
  else await expect(page.getByRole('heading', { level: 1, name })).toBeVisible();
  await page.waitForLoadState('networkidle');
}

/**
 * What lies under the launcher at the end of the section's scroll area. Rows may still be coming in and lengthen the
 * section after a scroll, so it scrolls to the end again until two samples in a row, its length included, agree.
 */
async function coveredAtEnd(page: Page): Promise<string[]> {
  let previous = '';
  let under: string[] = [];
  await expect
    .poll(
      async () => {
        const height = await page
          .locator('.main-content')
          .evaluate((main) => (main.scrollTo({ top: main.scrollHeight, behavior: 'instant' }), main.scrollHeight));
        under = await page.evaluate(coveredByLauncher);
        const sample = JSON.stringify([height, under]);
        const settled = sample === previous;
        previous = sample;
        return settled;
      },
      { intervals: [250], timeout: 20_000 },
    )
    .toBe(true);
  return under;
}

for (const viewport of [
  { width: 1280, height: 800 },
  { width: 1024, height: 768 },
  { width: 760, height: 800 },
  { width: 480, height: 800 },
])
  test(`at ${viewport.width} × ${viewport.height} the launcher covers nothing at the end of any section`, async ({ page }) => {
    await page.setViewportSize(viewport);
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    await page.goto('/suite/inventory');
    const openNavigation = page.getByRole('button', { name: SHELL_EN.nav.open });
    const covered: Record<string, string[]> = {};
    for (const name of SECTIONS) {
      // A window of 760 px or less keeps the navigation in a drawer.
      if (viewport.width <= 760) await openNavigation.click();
      await openSection(page, name);
      const under = await coveredAtEnd(page);
      if (under.length > 0) covered[name] = under;
    }
    expect(covered).toEqual({});
  });

test('the launcher steps aside while the report preview is open', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const launcher = page.getByRole('button', { name: ASSISTANT_EN.open });
  await openSection(page, SHELL_EN.nav.items.statistics);
  await expect(launcher).toBeVisible();
  await page.getByRole('button', { name: STATISTICS_EN.export.button }).click();
  await page.getByRole('menuitem', { name: STATISTICS_EN.export.pdf }).click();
  const preview = page.getByRole('dialog', { name: STATISTICS_EN.export.reportTitle });
  await expect(preview).toBeVisible();
  await expect(launcher).toBeHidden();
  // The preview's body scrolls inside the dialog, never past its edge.
  const [dialog, body] = await Promise.all([preview.boundingBox(), preview.locator('.stats-preview-body').boundingBox()]);
  expect(body!.y + body!.height).toBeLessThanOrEqual(dialog!.y + dialog!.height + 0.5);
  await page.getByRole('button', { name: STATISTICS_EN.preview.close }).click();
  await expect(preview).toBeHidden();
  await expect(launcher).toBeVisible();
});
