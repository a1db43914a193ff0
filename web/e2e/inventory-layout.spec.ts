import { expect, test, type Page } from '@playwright/test';
import { inEnglishThenSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts, openSuiteInventory, type Language } from './support/openSuiteInventory';

const TEXTS = {
  en: { more: 'More actions for', menu: 'Actions for', product: 'Product', actions: ['Categories', 'Scan product', 'Add product'], dark: 'Use dark theme', light: 'Use light theme', view: 'View' },
  es: { more: 'Más acciones para', menu: 'Acciones para', product: 'Producto', actions: ['Categorías', 'Escanear producto', 'Agregar producto'], dark: 'Usar tema oscuro', light: 'Usar tema claro', view: 'Ver' },
} satisfies Record<Language, unknown>;

const NAME = 'Heavy Duty Rolling Tool Cabinet with Drawers';

async function stockedInventory(page: Page) {
  const { username, api } = await newWorkspaceOwner('layout');
  const { id: categoryId } = (await api('POST', '/api/v1/categories', { name: 'Storage and organisation' })) as { id: string };
  await createProducts(
    api,
    Array.from({ length: 6 }, (_, index) => ({
      sku: `LAYOUT-${String(index + 1).padStart(4, '0')}`,
      sales_description: index === 0 ? NAME : `${NAME} ${index + 1}`,
      category_id: categoryId,
      quantity: 120,
      reorder_point: 2,
      price: 1_249.99,
      cost: 980.5,
      bin_location: 'M-A-08-03-TOP',
      taxable: true,
    })),
  );
  await openSuiteInventory(page, username, 'en');
  await expect(page.getByRole('row', { name: new RegExp(NAME) })).toHaveCount(6);
}

test('at 1280 × 800 the table keeps its products and their menus in view, in English and Spanish', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await stockedInventory(page);
  const wrap = page.locator('.table-wrap');
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
    const product = page.getByRole('columnheader', { name: texts.product });
    const menuButton = page.getByRole('button', { name: `${texts.more} ${NAME}`, exact: true });

    for (const theme of ['light', 'dark'] as const) {
      if (theme === 'dark') await page.getByRole('button', { name: texts.dark }).click();
      await page.screenshot({ path: testInfo.outputPath(`inventory-table-1280-${theme}-${language}.png`) });
      await expect(menuButton).toBeInViewport({ ratio: 1 });
      await expect(product).toBeInViewport({ ratio: 1 });
    }

    // Wider than its area: scrolled to the far end, the first column and the menus are still there.
    const wider = await wrap.evaluate((element) => element.scrollWidth > element.clientWidth);
    if (wider) {
      await wrap.evaluate((element) => element.scrollTo({ left: element.scrollWidth }));
      await expect.poll(() => wrap.evaluate((element) => element.scrollLeft)).toBeGreaterThan(0);
      await expect(product).toBeInViewport({ ratio: 1 });
      await expect(page.getByRole('row', { name: new RegExp(NAME) }).first().getByRole('cell').first()).toBeInViewport({ ratio: 1 });
      await page.screenshot({ path: testInfo.outputPath(`inventory-table-1280-scrolled-${language}.png`) });
    }
    await menuButton.click();
    await expect(page.getByRole('menu', { name: `${texts.menu} ${NAME}` })).toBeInViewport();

    // Back as the screen opened.
    await page.keyboard.press('Escape');
    await wrap.evaluate((element) => element.scrollTo({ left: 0 }));
    await page.getByRole('button', { name: texts.light }).click();
  });
});

test("at 800 × 600 the heading's buttons keep their labels whole, in English and Spanish", async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 800, height: 600 });
  await stockedInventory(page);
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
    for (const theme of ['light', 'dark'] as const) {
      if (theme === 'dark') await page.getByRole('button', { name: texts.dark }).click();
      await page.screenshot({ path: testInfo.outputPath(`inventory-heading-800-${theme}-${language}.png`) });
      for (const label of texts.actions) {
        const button = page.getByRole('button', { name: label, exact: true });
        await expect(button).toBeInViewport({ ratio: 1 });
        // One line of text: a wrapped label makes the button taller than its icon row.
        expect(await button.evaluate((element) => element.getBoundingClientRect().height)).toBeLessThanOrEqual(40);
      }
    }
    // Scrolled down only: the first row's menu is there without any sideways scrolling.
    await page.mouse.move(500, 300);
    await page.mouse.wheel(0, 400);
    await expect(page.getByRole('button', { name: `${texts.more} ${NAME}`, exact: true })).toBeInViewport({ ratio: 1 });

    // Back as the screen opened.
    await page.mouse.wheel(0, -2000);
    await page.getByRole('button', { name: texts.light }).click();
  });
});

const LONG_NAME = 'Professional Extra Long Heavy Duty Stainless Steel Rolling Tool Cabinet with Twelve Soft Close Drawers and Locks';

/** Large figures, one very long name and short ones, some out of stock: what runs past a card or under the sticky column. */
async function largeInventory(page: Page) {
  const { username, api } = await newWorkspaceOwner('figures');
  await createProducts(
    api,
    Array.from({ length: 8 }, (_, index) => ({
      sku: `BIG-${index + 1}`,
      sales_description: index === 0 ? LONG_NAME : `Hose ${index + 1}`,
      quantity: index < 2 ? 0 : 9_999,
      reorder_point: 5,
      price: 1_790.54,
      taxable: true,
    })),
  );
  await openSuiteInventory(page, username, 'en');
  await expect(page.getByRole('row', { name: /Hose 8/ })).toBeVisible();
}

test('at 1280 × 800 large figures stay inside their cards, one number format, and the table fits, in English and Spanish', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await largeInventory(page);
  await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
    for (const theme of ['light', 'dark'] as const) {
      if (theme === 'dark') await page.getByRole('button', { name: texts.dark }).click();
      await page.screenshot({ path: testInfo.outputPath(`inventory-figures-1280-${theme}-${language}.png`) });

      // Each figure whole inside its card.
      const figures = await page.locator('.inventory-page .metric').evaluateAll((cards) =>
        cards.map((card) => {
          const figure = card.querySelector('strong')!;
          const box = card.getBoundingClientRect();
          const text = figure.getBoundingClientRect();
          return { text: figure.textContent, inside: text.left >= box.left && text.right <= box.right, whole: figure.scrollWidth <= figure.clientWidth };
        }),
      );
      expect(figures.map((figure) => figure.text)).toEqual(
        ['59,994', '$107,421,656.76', '0', '2'],
      );
      for (const figure of figures) expect(figure, figure.text ?? '').toMatchObject({ inside: true, whole: true });

      // The table needs no sideways scrolling, and no Status pill runs under the sticky Actions column.
      const wrap = page.locator('.table-wrap');
      expect(await wrap.evaluate((element) => element.scrollWidth - element.clientWidth)).toBeLessThanOrEqual(0);
      const overlaps = await page.locator('.inventory-page tbody tr').evaluateAll((rows) =>
        rows.map((row) => {
          const pill = row.querySelector('.inventory-status')!.getBoundingClientRect();
          const actions = row.lastElementChild!.getBoundingClientRect();
          return pill.right > actions.left;
        }),
      );
      expect(overlaps.filter(Boolean)).toEqual([]);
      const long = page.getByRole('row', { name: new RegExp(LONG_NAME) });
      await long.scrollIntoViewIfNeeded();
      await page.screenshot({ path: testInfo.outputPath(`inventory-long-name-1280-${theme}-${language}.png`) });
      // Two lines at most: the name wraps in its bounded column instead of widening it.
      expect(await long.locator('.inventory-product-cell strong').evaluate((name) => name.getBoundingClientRect().height)).toBeLessThanOrEqual(40);
      await page.mouse.wheel(0, -2000);
    }

    // The drawer shows the units as the cards and the table do.
    await page.getByRole('row', { name: /Hose 3/ }).getByRole('button', { name: texts.view }).click();
    await expect(page.locator('.inventory-stock-split strong').first()).toHaveText('9,999');

    // Back as the screen opened.
    await page.keyboard.press('Escape');
    await expect(page.locator('.inventory-stock-split')).toHaveCount(0);
    await page.getByRole('button', { name: texts.light }).click();
  });
});
