import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { inEnglishThenSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteInventory } from './support/openSuiteInventory';
import { shellToast } from './support/shellToast';
import { signIn } from './support/standIn';

// The transit section, each flow in a workspace of its own: one product, Repair and one more location,
// with the units a flow starts from moved there through the service.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Language = 'en' | 'es';

const TEXTS = {
  en: {
    nav: 'Main',
    inventory: 'Inventory',
    transit: 'Transit',
    more: (name: string) => `More actions for ${name}`,
    moveItem: /Move to transit/,
    dialog: 'Move units',
    submit: /Move 2 units/,
    toast: (name: string) => `Moved 2 units of ${name} to Repair.`,
    back: 'Back to stock',
    kind: 'Between locations',
    serials: 'Serial numbers (optional)',
    sectionToast: (name: string) => `Moved 1 unit of ${name} from Repair to Supplier warranty.`,
    submitOne: 'Move 1 unit',
    manage: 'Manage locations',
    manager: 'Transit locations',
    rename: 'Rename Supplier warranty',
    deleteName: 'Delete Supplier warranty',
    stillHolds: 'Supplier warranty still holds 1 unit. Move them out before deleting.',
    locked: "Can't be renamed or deleted",
    close: 'Close',
    history: (name: string) => `History for ${name}`,
    drawerEyebrow: 'Transit history',
    tabHistory: /Movement history/,
  },
  es: {
    nav: 'Principal',
    inventory: 'Inventario',
    transit: 'Tránsito',
    more: (name: string) => `Más acciones para ${name}`,
    moveItem: /Mover a tránsito/,
    dialog: 'Mover unidades',
    submit: /Mover 2 unidades/,
    toast: (name: string) => `Movimiento hecho: 2 unidades de ${name} a Repair.`,
    back: 'Devolver al stock',
    kind: 'Entre ubicaciones',
    serials: 'Números de serie (opcional)',
    sectionToast: (name: string) => `Movimiento hecho: 1 unidad de ${name}, de Repair a Supplier warranty.`,
    submitOne: 'Mover 1 unidad',
    manage: 'Gestionar ubicaciones',
    manager: 'Ubicaciones de tránsito',
    rename: 'Renombrar Supplier warranty',
    deleteName: 'Eliminar Supplier warranty',
    stillHolds: 'Supplier warranty todavía retiene 1 unidad. Sácalas antes de eliminarla.',
    locked: 'No se puede renombrar ni eliminar',
    close: 'Cerrar',
    history: (name: string) => `Historial de ${name}`,
    drawerEyebrow: 'Historial de tránsito',
    tabHistory: /Historial de movimientos/,
  },
};

// Each flow signs up an owner of its own first, which a busy machine makes slow.
test.describe.configure({ timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

async function openSuite(page: Page, owner: Owner, language: Language, theme: 'light' | 'dark') {
  await page.addInitScript((chosen) => localStorage.setItem('qmh_theme', chosen), theme);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
}

const section = (page: Page, name: string) => page.getByRole('navigation', { name: TEXTS.en.nav }).or(page.getByRole('navigation', { name: TEXTS.es.nav })).getByRole('button', { name, exact: true });

/** A workspace of its own with one product of five units and a second location; units moved to those the flow starts from. */
async function arrange(language: Language, held: { repair?: number; warranty?: number } = {}) {
  const owner = await newWorkspaceOwner(`transit${language}`);
  const name = `Porch Light ${language}`;
  const product = (await owner.api('POST', '/api/v1/products', { sku: `TRN-${language}-${Date.now().toString(36)}`, sales_description: name, quantity: 5, reorder_point: 1, price: 20, taxable: true })) as { id: string };
  const warranty = (await owner.api('POST', '/api/v1/transit/locations', { name: 'Supplier warranty' })) as { id: string };
  const locations = (await owner.api('GET', '/api/v1/transit/locations')) as Array<{ id: string; is_builtin: boolean }>;
  const repair = locations.find((location) => location.is_builtin)!.id;
  for (const [destination, quantity] of [[repair, held.repair], [warranty.id, held.warranty]] as const)
    if (quantity) await owner.api('POST', '/api/v1/transit/move', { tenant_inventory_id: product.id, source: 'INVENTORY', destination, quantity });
  return { owner, name };
}

for (const [language, theme] of [['en', 'light'], ['es', 'dark']] as const) {
  const texts = TEXTS[language];

  test.describe(`transit (${language})`, () => {
    test('moves units to transit from inventory and finds them in the transit section', async ({ page }, testInfo) => {
      const { owner, name } = await arrange(language);
      await openSuite(page, owner, language, theme);
      await section(page, texts.inventory).click();
      await page.getByRole('button', { name: texts.more(name) }).click();
      await page.getByRole('menuitem', { name: texts.moveItem }).click();
      const move = page.getByRole('dialog', { name: texts.dialog });
      await move.getByRole('spinbutton').fill('2');
      await shoot(page, testInfo, `transit-move-dialog-${theme}-${language}`);
      await move.getByRole('button', { name: texts.submit }).click();
      await expect(shellToast(page, texts.toast(name))).toBeVisible();
      await expect(move).toBeHidden();
      await expect(page.getByRole('row', { name: new RegExp(name) }).locator('.transit-count')).toHaveText('2');

      await section(page, texts.transit).click();
      await expect(page.getByRole('heading', { level: 1, name: texts.transit })).toBeVisible();
      await expect(page.getByRole('row', { name: new RegExp(name) })).toBeVisible();
      await shoot(page, testInfo, `transit-section-${theme}-${language}`);
    });

    test('moves a unit on from Repair to the other location, naming its serial', async ({ page }) => {
      const { owner, name } = await arrange(language, { repair: 2 });
      await openSuite(page, owner, language, theme);
      await section(page, texts.transit).click();
      await page.getByRole('button', { name: texts.dialog }).first().click();
      const between = page.getByRole('dialog', { name: texts.dialog });
      await between.getByRole('radio', { name: new RegExp(texts.kind) }).click();
      await between.getByRole('combobox').first().selectOption({ index: 1 });
      await between.getByLabel(texts.serials).fill('SN-1');
      await between.getByRole('button', { name: texts.submitOne }).click();
      await expect(shellToast(page, texts.sectionToast(name))).toBeVisible();
    });

    // The held unit keeps the location from going; Repair has no buttons at all.
    test('keeps a location that holds units from being deleted, and Repair from any change', async ({ page }, testInfo) => {
      const { owner } = await arrange(language, { warranty: 1 });
      await openSuite(page, owner, language, theme);
      await section(page, texts.transit).click();
      await page.getByRole('button', { name: texts.manage }).click();
      const manager = page.getByRole('dialog', { name: texts.manager });
      await expect(manager.getByText(texts.locked)).toBeVisible();
      await manager.getByRole('button', { name: texts.rename }).click();
      await manager.getByRole('textbox', { name: texts.rename }).press('Escape');
      await expect(manager).toBeVisible();
      await manager.getByRole('button', { name: texts.deleteName }).click();
      await expect(manager.getByRole('alert')).toHaveText(texts.stillHolds);
      await shoot(page, testInfo, `transit-locations-${theme}-${language}`);
      await manager.getByRole('button', { name: texts.close }).click();
      await expect(manager).toBeHidden();
    });

    test("moves a unit back to stock from the product's transit history", async ({ page }, testInfo) => {
      const { owner, name } = await arrange(language, { repair: 2 });
      await openSuite(page, owner, language, theme);
      await section(page, texts.transit).click();
      await page.getByRole('button', { name: texts.history(name) }).first().click();
      const drawer = page.getByRole('dialog', { name });
      await expect(drawer.getByText(texts.drawerEyebrow)).toBeVisible();
      await shoot(page, testInfo, `transit-drawer-${theme}-${language}`);
      await drawer.getByRole('button', { name: texts.back }).first().click();
      const back = page.getByRole('dialog', { name: texts.dialog });
      await back.getByRole('button', { name: texts.submitOne }).click();
      await expect(back).toBeHidden();
      await expect(drawer).toBeVisible();
      const stock = (await owner.api('GET', '/api/v1/products?limit=5&offset=0')) as { items: Array<{ quantity: number }> };
      expect(stock.items[0].quantity).toBe(4);
    });
  });
}

// In the shared sample workspace: the refusal is the dialog's own, so nothing is written there.
const REFUSAL = {
  en: { more: 'More actions for', moveItem: /Move to transit/, dialog: 'Move units', store: 'Store', submit: 'Move 1 unit', refusal: 'Only 0 units available at Inventory.' },
  es: { more: 'Más acciones para', moveItem: /Mover a tránsito/, dialog: 'Mover unidades', store: 'Tienda', submit: 'Mover 1 unidad', refusal: 'Solo hay 0 unidades disponibles en Inventario.' },
};

test("refuses a move from a store without the product's stock, in English and Spanish", async ({ page }) => {
  await openSuiteInventory(page, 'olivia.owner', 'en');
  await inEnglishThenSpanish(page, REFUSAL, async ({ more, moveItem, dialog, store, submit, refusal }) => {
    await page.getByRole('button', { name: `${more} All-Terrain Tire 265/70R17` }).click();
    await page.getByRole('menuitem', { name: moveItem }).click();
    const move = page.getByRole('dialog', { name: dialog });
    await move.getByRole('combobox', { name: store }).selectOption({ index: 1 });
    await expect(move.getByRole('combobox', { name: store })).toHaveValue(/.+/);
    await move.getByRole('button', { name: submit }).click();
    await expect(move.getByText(refusal)).toBeVisible();
    await expect(move).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(move).toBeHidden();
  });
});
