import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { INVOICES_EN } from '../core/i18n/dictionaries/en/invoices';
import { RETURNS_EN } from '../core/i18n/dictionaries/en/returns';
import { SERVICE_EN } from '../core/i18n/dictionaries/en/service';
import { SHELL_EN } from '../core/i18n/dictionaries/en/shell';
import { INVOICES_ES } from '../core/i18n/dictionaries/es/invoices';
import { RETURNS_ES } from '../core/i18n/dictionaries/es/returns';
import { SERVICE_ES } from '../core/i18n/dictionaries/es/service';
import { SHELL_ES } from '../core/i18n/dictionaries/es/shell';
import { expectToast } from './support/expectToast';
import { shellToast } from './support/shellToast';
import { signIn, withFault } from './support/standIn';

// The returns section, each flow in a workspace of its own: one issued invoice of five drills, and a
// replacement with a single unit in stock; the returns a flow works on are made through the service first.
type Language = 'en' | 'es';
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

// Each flow signs up an owner of its own first, which a busy machine makes slow.
test.describe.configure({ timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const TEXTS = {
  en: {
    nav: 'Main',
    section: 'Returns',
    heading: 'Returns & exchanges',
    empty: 'No returns yet',
    newReturn: 'New return',
    search: 'Search invoices',
    exchange: /^Exchange/,
    credit: /^Store credit/,
    review: 'Review',
    stock: 'Only 1 Wrench Set in stock.',
    create: 'Create return',
    created: /created — \$40\.00 store credit for Pine Hardware\./,
    drawer: 'Return details',
    steps: ['Start inspection', 'Approve for restock', 'Complete & restock'],
    restocked: /completed — 1 × Cordless Drill back in stock\./,
    completed: 'Completed',
  },
  es: {
    nav: 'Principal',
    section: 'Devoluciones',
    heading: 'Devoluciones y cambios',
    empty: 'Aún no hay devoluciones',
    newReturn: 'Nueva devolución',
    search: 'Buscar facturas',
    exchange: /^Cambio/,
    credit: /^Crédito en tienda/,
    review: 'Revisar',
    stock: 'Solo hay 1 Wrench Set en existencia.',
    create: 'Crear devolución',
    created: /creada — 40,00 US\$ de crédito en tienda para Pine Hardware\.|creada — \$40\.00 de crédito en tienda para Pine Hardware\./,
    drawer: 'Detalles de la devolución',
    steps: ['Iniciar inspección', 'Aprobar para reposición', 'Completar y reponer'],
    restocked: /completada — 1 × Cordless Drill de vuelta en inventario\./,
    completed: 'Completada',
  },
} as const;

async function arrange(language: Language): Promise<{ owner: Owner; drillId: string; invoiceId: string; invoiceNumber: string }> {
  const owner = await newWorkspaceOwner(`returns-${language}`);
  const product = (sku: string, name: string, quantity: number, price: number) =>
    owner.api('POST', '/api/v1/products', { sku, sales_description: name, quantity, price, taxable: true, reorder_point: 0 }) as Promise<{ id: string }>;
  const drill = await product(`DR-${language}`, 'Cordless Drill', 5, 40);
  await product(`WR-${language}`, 'Wrench Set', 1, 25);
  const today = new Date().toISOString().slice(0, 10);
  const invoice = (await owner.api('POST', '/api/v1/invoices', {
    snapshot_customer_name: 'Pine Hardware',
    invoice_date: today,
    due_date: today,
    line_items: [{ tenant_inventory_id: drill.id, snapshot_product_name: 'Cordless Drill', unit_price: '40.00', quantity: 5 }],
  })) as { id: string; invoice_number: string };
  await owner.api('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  return { owner, drillId: drill.id, invoiceId: invoice.id, invoiceNumber: invoice.invoice_number };
}

async function openReturns(page: Page, username: string, language: Language) {
  const texts = TEXTS[language];
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: texts.nav }).getByRole('button', { name: texts.section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: texts.heading })).toBeVisible();
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

const units = async (owner: Owner, id: string) => ((await owner.api('GET', `/api/v1/products/${id}`)) as { quantity: number }).quantity;

// The drawer's outcomes, with each language's dictionary texts.
const DICTIONARY = {
  en: { returns: RETURNS_EN, invoices: INVOICES_EN, shell: SHELL_EN, service: SERVICE_EN },
  es: { returns: RETURNS_ES, invoices: INVOICES_ES, shell: SHELL_ES, service: SERVICE_ES },
} as const;
const fill = (text: string, values: Record<string, string | number> = {}) => text.replace(/{{(\w+)}}/g, (_, key: string) => String(values[key]));
// An injected 422 is a refusal of the values, which the app tells in the screen's language as the reason.
const refusedValues = (language: Language) => DICTIONARY[language].service.serviceErrors.VALIDATION;

async function returnAt(owner: Owner, invoiceId: string, drillId: string, path: string[]) {
  const created = (await owner.api('POST', '/api/v1/returns', {
    invoice_id: invoiceId,
    tenant_inventory_id: drillId,
    action_type: 'return',
    snapshot_invoice_number: 'INV',
    snapshot_invoice_date: '2026-01-01',
    snapshot_customer_name: 'Pine Hardware',
    snapshot_customer_email: null,
    snapshot_customer_phone: null,
    snapshot_product_name: 'Cordless Drill',
    snapshot_unit_price: 40,
    purchased_quantity: null,
    returned_quantity: 1,
    replacement_product_id: null,
    replacement_quantity: null,
    replacement_unit_price: null,
    notes: 'Reason: Defective\nResolution: Store credit',
  })) as { id: string; return_number: string };
  for (const status of path) await owner.api('POST', `/api/v1/returns/${created.id}/status`, { status });
  return created.return_number;
}

/** The section's list, its drawer and the invoice's drawer, in the language under test. */
function returnsScreen(page: Page, language: Language, invoiceNumber: string) {
  const { returns: r, shell } = DICTIONARY[language];
  const rows = page.locator('.ret-table tbody tr');
  const drawer = page.getByRole('dialog', { name: r.drawer.label });
  return {
    rows,
    drawer,
    open: async (number: string) => {
      await rows.filter({ hasText: number }).click();
      await expect(drawer).toContainText(number);
    },
    close: async () => {
      await drawer.getByRole('button', { name: r.drawer.close }).click();
      await expect(drawer).toBeHidden();
    },
    invoiceDrawer: async () => {
      await page.getByRole('navigation', { name: shell.nav.main }).getByRole('button', { name: shell.nav.items.invoices, exact: true }).click();
      await page.getByRole('row').filter({ hasText: invoiceNumber }).click();
      return page.getByRole('dialog', { name: invoiceNumber });
    },
  };
}

const inTransit = async (owner: Owner, drillId: string) => {
  const balances = (await owner.api('GET', `/api/v1/transit/balances?tenant_inventory_id=${drillId}`)) as Array<{ in_transit_quantity: number }>;
  return balances.reduce((sum, balance) => sum + balance.in_transit_quantity, 0);
};

for (const language of ['en', 'es'] as const) {
  const texts = TEXTS[language];
  const { returns: r, invoices: inv } = DICTIONARY[language];

  test.describe(`returns (${language})`, () => {
    test('a return at the counter is refused as an exchange for more than is in stock, then taken as store credit', async ({ page }, testInfo) => {
      const { owner } = await arrange(language);
      await openReturns(page, owner.username, language);
      await expect(page.getByText(texts.empty)).toBeVisible();

      await page.getByRole('button', { name: texts.newReturn }).first().click();
      const wizard = page.getByRole('dialog', { name: texts.newReturn });
      await wizard.getByRole('searchbox', { name: texts.search }).fill('pine');
      await wizard.getByRole('button', { name: /Pine Hardware/ }).click();
      await wizard.getByRole('radio', { name: /Cordless Drill/ }).check();
      await wizard.getByRole('button', { name: texts.exchange }).click();
      const replacement = wizard.getByRole('combobox', { name: /Replacement product|Producto de reemplazo/ });
      await replacement.selectOption(await replacement.locator('option', { hasText: 'Wrench Set' }).getAttribute('value'));
      await wizard.getByRole('spinbutton', { name: /Replacement quantity|Cantidad de reemplazo/ }).fill('2');
      await shoot(page, testInfo, `returns-wizard-${language}`);
      await wizard.getByRole('button', { name: texts.review }).click();
      await expect(wizard.getByText(texts.stock)).toBeVisible();

      await wizard.getByRole('button', { name: texts.credit }).click();
      await wizard.getByRole('button', { name: texts.review }).click();
      await wizard.getByRole('button', { name: texts.create }).click();
      await expect(shellToast(page, texts.created)).toBeVisible();
      await expect(page.getByRole('dialog', { name: texts.drawer })).toBeVisible();
    });

    test('a received return is inspected and restocked, which puts the unit back', async ({ page }, testInfo) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const received = await returnAt(owner, invoiceId, drillId, []);
      await openReturns(page, owner.username, language);
      const { drawer, open } = returnsScreen(page, language, invoiceNumber);
      await open(received);
      const before = await units(owner, drillId);

      for (const step of texts.steps) {
        await drawer.getByRole('button', { name: step, exact: true }).click();
        await expect(drawer.getByRole('button', { name: step, exact: true })).toBeHidden();
      }
      await expectToast(page, texts.restocked);
      await expect(drawer.locator('.ret-badge')).toHaveText(texts.completed);
      expect(await units(owner, drillId)).toBe(before + 1);
      await shoot(page, testInfo, `returns-drawer-${language}`);
      await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
      await shoot(page, testInfo, `returns-drawer-${language}-dark`);
    });

    test('the cards count the open returns, the stage tabs and the search narrow the list', async ({ page }, testInfo) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'needs-repair']);
      await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'needs-repair']);
      const damaged = await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'damaged']);
      await returnAt(owner, invoiceId, drillId, []);
      await openReturns(page, owner.username, language);
      const { rows } = returnsScreen(page, language, invoiceNumber);
      const tabs = page.getByRole('tablist', { name: r.page.stageTabs });
      const search = page.getByRole('searchbox', { name: r.page.filters.search });
      const count = page.locator('.ret-result-count');

      await expect(page.locator('.metrics')).toContainText(r.page.metrics.open);
      await expect(page.locator('.metrics > *').first()).toContainText('4');
      for (const [stage, shown] of [[r.stage.decision, 3], [r.stage.received, 1], [r.stage.all, 4]] as const) {
        await tabs.getByRole('tab', { name: new RegExp(`^${stage}`) }).click();
        await expect(rows).toHaveCount(shown);
      }
      await search.fill(damaged);
      await expect(count).toHaveText(fill(r.page.filters.count_one, { count: 1 }));
      await search.fill('');
      await expect(count).toHaveText(fill(r.page.filters.count_other, { count: 4 }));
      await shoot(page, testInfo, `returns-list-${language}`);
    });

    test('the Awaiting inspection card counts the returns of the tab it opens, its View cue inside it, the tabs on one row', async ({ page }, testInfo) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      await returnAt(owner, invoiceId, drillId, []);
      await returnAt(owner, invoiceId, drillId, []);
      await returnAt(owner, invoiceId, drillId, ['pending-inspection']);
      await openReturns(page, owner.username, language);
      const { rows } = returnsScreen(page, language, invoiceNumber);
      const card = page.getByRole('button', { name: new RegExp(`^${r.page.metrics.awaiting}: 1\\.`) });
      const tabs = page.getByRole('tablist', { name: r.page.stageTabs }).getByRole('tab');
      await expect(card).toBeVisible();

      for (const theme of ['light', 'dark'] as const) {
        await page.evaluate((value) => document.documentElement.setAttribute('data-theme', value), theme);
        await shoot(page, testInfo, `returns-cards-${language}-${theme}`);
        const cardBox = (await card.boundingBox())!;
        const viewBox = (await card.getByText(r.page.metrics.view, { exact: true }).boundingBox())!;
        const titleBox = (await card.getByText(r.page.metrics.awaiting, { exact: true }).boundingBox())!;
        expect(viewBox.x).toBeGreaterThanOrEqual(cardBox.x);
        expect(viewBox.y).toBeGreaterThanOrEqual(cardBox.y);
        expect(viewBox.x + viewBox.width).toBeLessThanOrEqual(cardBox.x + cardBox.width);
        expect(viewBox.y + viewBox.height).toBeLessThanOrEqual(cardBox.y + cardBox.height);
        const overlaps = viewBox.x < titleBox.x + titleBox.width && titleBox.x < viewBox.x + viewBox.width && viewBox.y < titleBox.y + titleBox.height && titleBox.y < viewBox.y + viewBox.height;
        expect(overlaps).toBe(false);
        const tops = await tabs.evaluateAll((elements) => elements.map((element) => Math.round(element.getBoundingClientRect().top)));
        expect(new Set(tops).size).toBe(1);
      }

      await card.click();
      await expect(page.getByRole('tab', { name: new RegExp(`^${r.stage.inspection}`) })).toHaveAttribute('aria-selected', 'true');
      await expect(rows).toHaveCount(1);
    });

    // The move to Repair fails once: tried again it goes through; declined, the unit is left in stock.
    const failingMove = (owner: Owner) => ({ path: '/api/v1/transit/move', method: 'POST', status: 422, times: 1, workspace: owner.workspaceId });
    const drills = { quantity: 1, product: 'Cordless Drill' };

    test('a move to Repair that fails is tried again and goes through', async ({ page }) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const repaired = await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'needs-repair']);
      await openReturns(page, owner.username, language);
      const { drawer, open, close } = returnsScreen(page, language, invoiceNumber);
      await open(repaired);
      await withFault(failingMove(owner), async () => {
        await drawer.getByRole('button', { name: r.actions.sendToRepair, exact: true }).click();
        await page.getByRole('alertdialog', { name: r.page.repairRetry.title }).getByRole('button', { name: r.page.repairRetry.confirm }).click();
        await expectToast(page, fill(r.page.toast.sentToRepair, { number: repaired, ...drills, location: 'Repair' }));
      });
      await close();
      expect(await inTransit(owner, drillId)).toBe(1);
    });

    test('a move to Repair that fails and is not tried again leaves the unit in stock', async ({ page }) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const declined = await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'needs-repair']);
      await openReturns(page, owner.username, language);
      const { drawer, open, close } = returnsScreen(page, language, invoiceNumber);
      await open(declined);
      await withFault(failingMove(owner), async () => {
        await drawer.getByRole('button', { name: r.actions.sendToRepair, exact: true }).click();
        const prompt = page.getByRole('alertdialog', { name: r.page.repairRetry.title });
        await expect(prompt).toContainText(fill(r.page.repairRetry.message, { number: declined, ...drills, reason: refusedValues(language) }));
        await prompt.getByRole('button', { name: r.page.repairRetry.cancel }).click();
        await expectToast(page, fill(r.page.toast.repairFailed, { number: declined, reason: refusedValues(language) }), { role: 'alert' });
      });
      await close();
      expect(await inTransit(owner, drillId)).toBe(0);
    });

    test('a damaged return is written off once confirmed', async ({ page }) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const damaged = await returnAt(owner, invoiceId, drillId, ['pending-inspection', 'damaged']);
      await openReturns(page, owner.username, language);
      const { drawer, open, close } = returnsScreen(page, language, invoiceNumber);
      await open(damaged);
      await drawer.getByRole('button', { name: r.actions.writeOffAndComplete, exact: true }).click();
      const writeOff = page.getByRole('alertdialog', { name: fill(r.drawer.writeOff.title, { number: damaged }) });
      await expect(writeOff).toContainText(r.drawer.writeOff.message);
      await writeOff.getByRole('button', { name: r.drawer.writeOff.confirm, exact: true }).click();
      await expectToast(page, fill(r.page.toast.writtenOff, { number: damaged }));
      await close();
    });

    test("a return started from the invoice's drawer opens in the returns drawer", async ({ page }) => {
      const { owner, invoiceNumber } = await arrange(language);
      await openReturns(page, owner.username, language);
      const { drawer, invoiceDrawer } = returnsScreen(page, language, invoiceNumber);
      await (await invoiceDrawer()).getByRole('button', { name: inv.drawer.startReturn }).click();
      const wizard = page.getByRole('dialog', { name: r.page.newReturn });
      await wizard.getByRole('radio', { name: /Cordless Drill/ }).check();
      await wizard.getByRole('button', { name: texts.review }).click();
      await wizard.getByRole('button', { name: texts.create }).click();
      const toast = shellToast(page, texts.created);
      await expect(toast).toBeVisible();
      const created = (await toast.textContent())!.split(' ')[0];
      await expect(drawer).toContainText(created);
    });

    test('a return still Received is deleted once confirmed', async ({ page }) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const received = await returnAt(owner, invoiceId, drillId, []);
      await openReturns(page, owner.username, language);
      const { drawer, open } = returnsScreen(page, language, invoiceNumber);
      await open(received);
      await drawer.getByRole('button', { name: r.drawer.deleteReturn }).click();
      await expect(drawer).toContainText(fill(r.drawer.deleteConfirm, { number: received }));
      await drawer.getByRole('button', { name: r.drawer.delete, exact: true }).click();
      await expectToast(page, fill(r.page.toast.deleted, { number: received }));
    });

    test("a return shown from the invoice's drawer is put on hold", async ({ page }) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const held = await returnAt(owner, invoiceId, drillId, []);
      await openReturns(page, owner.username, language);
      const { drawer, invoiceDrawer } = returnsScreen(page, language, invoiceNumber);
      await (await invoiceDrawer()).getByRole('button', { name: new RegExp(`^${held}`) }).click();
      await expect(drawer).toContainText(held);
      await drawer.getByRole('button', { name: r.drawer.putOnHold }).click();
      await expectToast(page, fill(r.page.toast.onHold, { number: held }));
      await expect(drawer.locator('.ret-badge')).toHaveText(r.statusLabel.onHold);
    });

    test("a return's receipt is previewed for its customer", async ({ page }, testInfo) => {
      const { owner, drillId, invoiceId, invoiceNumber } = await arrange(language);
      const shown = await returnAt(owner, invoiceId, drillId, []);
      await openReturns(page, owner.username, language);
      const { drawer, open } = returnsScreen(page, language, invoiceNumber);
      await open(shown);
      await drawer.getByRole('button', { name: r.drawer.downloadReceipt }).click();
      const receipt = page.getByRole('dialog', { name: fill(r.page.receipt.title, { number: shown }) });
      await expect(receipt).toContainText(fill(r.page.receipt.subtitle, { customer: 'Pine Hardware' }));
      await shoot(page, testInfo, `returns-receipt-${language}`);
    });
  });
}
