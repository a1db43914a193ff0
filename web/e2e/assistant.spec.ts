import { expect, test, type Page } from '@playwright/test';
import { fakeHostInitScript } from '../core/host/testing/fakeHostInitScript';
import { ASSISTANT_EN } from '../core/i18n/dictionaries/en/shellAssistant';
import { ASSISTANT_ES } from '../core/i18n/dictionaries/es/shellAssistant';
import { reopenSectionInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteInventory, type Language } from './support/openSuiteInventory';
import { signIn } from './support/standIn';

// The assistant over a workspace of its own holding seven products at or below their reorder point.
test.describe.configure({ timeout: 90_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const SHOTS = process.env.QMH_SHOTS_DIR;
const TEXT = { en: ASSISTANT_EN, es: ASSISTANT_ES } as const;
const fill = (text: string, values: Record<string, string | number> = {}) => text.replace(/{{(\w+)}}/g, (_, key: string) => String(values[key]));

type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

async function arrange() {
  const owner = await newWorkspaceOwner('assist');
  for (let index = 1; index <= 7; index += 1)
    await owner.api('POST', '/api/v1/products', { sku: `AS-${index}`, sales_description: `Assist Part ${index}`, quantity: index, reorder_point: 8, price: '10.00', taxable: true });
  await owner.api('POST', '/api/v1/products', { sku: 'AS-FULL', sales_description: 'Assist Plenty', quantity: 50, reorder_point: 2, price: '5.00', taxable: true });
  return owner;
}

async function openAssistant(page: Page, language: Language) {
  const text = TEXT[language];
  await page.getByRole('button', { name: text.open }).click();
  const panel = page.getByRole('dialog', { name: text.name });
  await expect(panel.getByRole('textbox', { name: text.message })).toBeFocused();
  return panel;
}

/** The steps in English, then again on the inventory reopened in Spanish, the conversation started afresh. */
async function inEnglishThenSpanish(page: Page, steps: (text: (typeof TEXT)[Language], language: Language) => Promise<void>) {
  await steps(TEXT.en, 'en');
  await reopenSectionInSpanish(page, 'Inventario');
  await steps(TEXT.es, 'es');
}

test.describe('the assistant, in English and then in Spanish on the same workspace', () => {
  let owner: Owner;
  test.beforeAll(async () => {
    owner = await arrange();
  });

  test('opens, answers "Running low" with five of seven, leads to the filtered inventory, and closes on Escape', async ({ page }) => {
    await openSuiteInventory(page, owner.username, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      const panel = await openAssistant(page, language);
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/assistant-welcome-${language}.png` });
      await panel.getByRole('button', { name: text.starters.lowStock }).click();
      await expect(panel.locator('.assistant-message--user')).toHaveText(text.prompts.lowStock);
      const reply = panel.locator('.assistant-message--assistant').first();
      await expect(reply.locator('.assistant-items li')).toHaveCount(5);
      await expect(reply.locator('p')).toContainText(fill(text.count.products_other, { n: 7 }));
      await expect(reply.locator('p')).toContainText(fill(text.replies.lowMore, { count: 5 }));
      await expect(reply.locator('.assistant-items li').first()).toContainText('Assist Part 1');
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/assistant-low-${language}.png` });
      await page.keyboard.press('Escape');
      await expect(panel).toBeHidden();
      await expect(page.getByRole('button', { name: text.open })).toBeFocused();

      const again = await openAssistant(page, language);
      await again.getByRole('button', { name: text.replies.seeLowStock }).click();
      await expect(again).toBeHidden();
      await expect(page.locator('.inventory-table tbody tr')).toHaveCount(7);
      // Beside an open product drawer the launcher moves to the left.
      const launcherX = async () => (await page.getByRole('button', { name: text.open }).boundingBox())?.x ?? -1;
      expect(await launcherX()).toBeGreaterThan(1000);
      await page.locator('.inventory-table tbody tr').first().click();
      await expect(page.locator('.inventory-drawer.open')).toBeVisible();
      await expect.poll(launcherX).toBeLessThan(100);
    });
  });

  test('free text streams into one message; an interrupted stream offers "Try again"; a failure says so', async ({ page }) => {
    await openSuiteInventory(page, owner.username, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      const panel = await openAssistant(page, language);
      const box = panel.getByRole('textbox', { name: text.message });
      await box.fill('How are the shelves');
      await box.press('Enter');
      const answers = panel.locator('.assistant-message--assistant');
      await expect(answers).toHaveCount(1);
      await expect(answers.first()).toHaveText('You asked: How are the shelves');

      await box.fill('please interrupt');
      await box.press('Enter');
      await expect(answers.nth(1)).toContainText(text.errors.stream);
      await expect(answers.nth(1).getByRole('button', { name: text.retry })).toBeVisible();

      await box.fill('fail');
      await box.press('Enter');
      await expect(answers.nth(2)).toContainText(text.errors.chat);
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/assistant-chat-${language}.png` });
    });
  });

  test('keeps to 500 characters, sends no blank text, and adds a line with Shift+Enter', async ({ page }) => {
    await openSuiteInventory(page, owner.username, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      const panel = await openAssistant(page, language);
      const box = panel.getByRole('textbox', { name: text.message });
      await box.fill('x'.repeat(600));
      await expect(box).toHaveValue('x'.repeat(500));
      await box.fill('   ');
      await expect(panel.getByRole('button', { name: text.send })).toBeDisabled();
      await box.press('Enter');
      await expect(panel.locator('.assistant-message')).toHaveCount(0);
      await box.fill('one');
      await box.press('Shift+Enter');
      await box.pressSequentially('two');
      await expect(box).toHaveValue('one\ntwo');
    });
  });

  test('fills a narrow window', async ({ page }) => {
    await openSuiteInventory(page, owner.username, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      await page.setViewportSize({ width: 500, height: 760 });
      const panel = await openAssistant(page, language);
      // Once its opening has played: the whole window.
      const edges = async () => {
        const box = await panel.boundingBox();
        return box && [box.x, box.y, box.width, box.height].map(Math.round);
      };
      await expect.poll(edges).toEqual([0, 0, 500, 760]);
      await expect(page.getByRole('button', { name: text.close })).toBeHidden();
      if (SHOTS) await page.screenshot({ path: `${SHOTS}/assistant-narrow-${language}.png` });
      await page.keyboard.press('Escape');
      await expect(panel).toBeHidden();
      await page.setViewportSize({ width: 1280, height: 800 });
    });
  });
});

test('a store change clears the conversation', async ({ page }) => {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const panel = await openAssistant(page, 'en');
  const box = panel.getByRole('textbox', { name: ASSISTANT_EN.message });
  await box.fill('hello');
  await box.press('Enter');
  await expect(panel.locator('.assistant-message--assistant')).toHaveCount(1);
  await page.getByRole('button', { name: ASSISTANT_EN.closePanel }).click();
  await page.getByRole('button', { name: /Current location/ }).click();
  await page.getByRole('listbox', { name: 'Select location' }).getByRole('option', { name: /North Branch/ }).click();
  const reopened = await openAssistant(page, 'en');
  await expect(reopened.locator('.assistant-message')).toHaveCount(0);
  await expect(reopened.getByText(ASSISTANT_EN.welcomeTitle)).toBeVisible();
});

test('the stock, sales and transit starters answer from the sample store’s figures', async ({ page }) => {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const panel = await openAssistant(page, 'en');
  const answers = panel.locator('.assistant-message--assistant');
  await panel.getByRole('button', { name: ASSISTANT_EN.starters.stock }).click();
  await expect(answers.first()).toContainText(/^Harbor Main Store has \d+ units on hand across \d+ products, worth \$[\d,.]+ at list price\./);
  await expect(answers.first().locator('.assistant-items li')).toHaveCount(3);
  await panel.getByRole('button', { name: ASSISTANT_EN.prompts.lowStock }).click();
  await expect(answers).toHaveCount(2);
  // The sample's two recent sales at Main, of 3 multimeters and one floor jack.
  await page.getByRole('button', { name: ASSISTANT_EN.newConversation }).click();
  await panel.getByRole('button', { name: ASSISTANT_EN.starters.sales }).click();
  await expect(answers.first()).toContainText(/^Harbor Main Store made \$[\d,.]+ in the last 30 days.*from 2 sales and 4 units\./);
  await expect(answers.first().getByRole('button', { name: ASSISTANT_EN.replies.openStatistics })).toBeVisible();
  await page.getByRole('button', { name: ASSISTANT_EN.newConversation }).click();
  await panel.getByRole('button', { name: ASSISTANT_EN.starters.transit }).click();
  await expect(answers.first()).toContainText(/^Harbor Main Store has (\d+ units? in transit|nothing in transit)/);
});

test('inside the desktop host free text goes to the plain chat, and a read answer lists its items', async ({ page }) => {
  await page.addInitScript(fakeHostInitScript, { passHttp: true });
  const chats: Array<{ stream: unknown; accept: string }> = [];
  page.on('request', (request) => {
    if (request.url().endsWith('/api/ai/chat') && request.method() === 'POST')
      chats.push({ stream: (request.postDataJSON() as { stream?: unknown }).stream, accept: request.headers().accept ?? '' });
  });
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const panel = await openAssistant(page, 'en');
  const box = panel.getByRole('textbox', { name: ASSISTANT_EN.message });
  await box.fill('show the items');
  await box.press('Enter');
  const answer = panel.locator('.assistant-message--assistant').first();
  await expect(answer).toContainText('Items (2):');
  await expect(answer.locator('.assistant-items li')).toHaveText([/Cordless Drill\s*Qty: 4/, /Shop Rags\s*Qty: 12/]);
  expect(chats).toEqual([{ stream: false, accept: expect.not.stringContaining('text/event-stream') }]);
});
