import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { inEnglishThenSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn, withFault } from './support/standIn';

// The suite's dashboard, each flow but the greeting in a workspace of its own: three products (in stock, low,
// out), two issued invoices of today (one past its due day), a draft deleted again and two units in transit.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Language = 'en' | 'es';

const TEXTS = {
  en: {
    nav: 'Main',
    cards: { units: 'Total units', revenue: 'Revenue this month', value: 'Inventory value', open: 'Open invoices' },
    activeSkus: '2 active SKUs',
    invoicesThisMonth: '2 invoices this month',
    overdue: '1 overdue',
    health: { inStock: 'In stock', lowStock: 'Low stock', outOfStock: 'Out of stock', transit: 'Units in transit' },
    attention: { lowStock: /^Low stock/, overdue: /^Overdue invoices/, outOfStock: /^Out of stock/, inTransit: /^Units in transit/ },
    sections: { dashboard: 'Dashboard', inventory: 'Inventory', invoices: 'Invoices', transit: 'Transit' },
    tabs: { lowStock: /^Low stock/, outOfStock: /^Out of stock/, overdue: /^Overdue/, inTransit: /^In transit/ },
    range: 'Revenue range',
    ranges: { '7': 'Last 7 days', '90': 'Last 90 days' },
    chart: (days: number) => `Daily revenue for the last ${days} days. Use the arrow keys to read each day.`,
    activityError: 'Activity couldn’t be loaded.',
    loadError: 'The dashboard couldn’t be loaded.',
    retry: 'Retry',
    view: (reference: string) => `View ${reference}`,
    deleted: 'This invoice isn’t in this store’s list (deleted or from another store).',
    invoiceDeleted: 'Invoice deleted',
  },
  es: {
    nav: 'Principal',
    cards: { units: 'Unidades totales', revenue: 'Ingresos del mes', value: 'Valor del inventario', open: 'Facturas abiertas' },
    activeSkus: '2 SKU activos',
    invoicesThisMonth: '2 facturas este mes',
    overdue: '1 vencida',
    health: { inStock: 'En stock', lowStock: 'Stock bajo', outOfStock: 'Agotados', transit: 'Unidades en tránsito' },
    attention: { lowStock: /^Stock bajo/, overdue: /^Facturas vencidas/, outOfStock: /^Agotados/, inTransit: /^Unidades en tránsito/ },
    sections: { dashboard: 'Panel', inventory: 'Inventario', invoices: 'Facturas', transit: 'Tránsito' },
    tabs: { lowStock: /^Stock bajo/, outOfStock: /^Agotado/, overdue: /^Vencida/, inTransit: /^En tránsito/ },
    range: 'Periodo de ingresos',
    ranges: { '7': 'Últimos 7 días', '90': 'Últimos 90 días' },
    chart: (days: number) => `Ingresos diarios de los últimos ${days} días. Usa las flechas para leer cada día.`,
    activityError: 'No se pudo cargar la actividad.',
    loadError: 'No se pudo cargar el panel.',
    retry: 'Reintentar',
    view: (reference: string) => `Ver ${reference}`,
    deleted: 'Esta factura no está en la lista de esta tienda (eliminada o de otra tienda).',
    invoiceDeleted: 'Eliminación de factura',
  },
};

// The words of the service's log as English reads them: its verbs, the unnamed actors, the clock and the months.
const ENGLISH_LOG_WORDS = /\b(created|updated|deleted|sent|payment|status changed|signed|voided|Unknown user|API key|AM|PM|Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\b/;

// Each flow signs up an owner of its own first, which a busy machine makes slow.
test.describe.configure({ timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const today = () => new Date().toISOString().slice(0, 10);
const daysAgo = (days: number) => new Date(Date.now() - days * 86_400_000).toISOString().slice(0, 10);
const usd = (language: Language, amount: number) => new Intl.NumberFormat(language === 'es' ? 'es-US' : 'en-US', { style: 'currency', currency: 'USD' }).format(amount);

interface Arranged {
  owner: Owner;
  paid: { number: string; total: number };
  overdue: { number: string; total: number };
  deleted: string;
}

async function issuedInvoice(owner: Owner, customer: string, amount: number, dueDate: string) {
  const invoice = (await owner.api('POST', '/api/v1/invoices', {
    invoice_date: today(),
    due_date: dueDate,
    snapshot_customer_name: customer,
    line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Service call', unit_price: amount, quantity: 1 }],
  })) as { id: string; invoice_number: string; total: string };
  await owner.api('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  return { id: invoice.id, number: invoice.invoice_number, total: Number(invoice.total) };
}

async function arrange(prefix: string): Promise<Arranged> {
  const owner = await newWorkspaceOwner(prefix);
  const product = (sku: string, quantity: number, reorder_point: number, price: number) =>
    owner.api('POST', '/api/v1/products', { sku, sales_description: `Item ${sku}`, quantity, reorder_point, price, taxable: false }) as Promise<{ id: string }>;
  const lamp = await product(`LMP-${prefix}`, 10, 2, 20);
  await product(`FAN-${prefix}`, 1, 3, 50);
  await product(`CAB-${prefix}`, 0, 1, 5);
  const paid = await issuedInvoice(owner, 'Ozama Facilities', 100, today());
  const overdue = await issuedInvoice(owner, 'Cibao Builders', 40, daysAgo(1));
  const draft = (await owner.api('POST', '/api/v1/invoices', { invoice_date: today(), due_date: today(), line_items: [] })) as { id: string; invoice_number: string };
  await owner.api('DELETE', `/api/v1/invoices/${draft.id}`);
  const locations = (await owner.api('GET', '/api/v1/transit/locations')) as Array<{ id: string; is_builtin: boolean }>;
  const repair = locations.find((location) => location.is_builtin)!.id;
  await owner.api('POST', '/api/v1/transit/move', { tenant_inventory_id: lamp.id, source: 'INVENTORY', destination: repair, quantity: 2 });
  return { owner, paid, overdue, deleted: draft.invoice_number };
}

async function openDashboard(page: Page, username: string) {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await expect(page.locator('.dash-page')).toBeVisible();
}

const card = (page: Page, label: string) => page.getByRole('article').filter({ hasText: label });
const activityRows = (page: Page) => page.locator('.dash-page table tbody tr');

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

test('greets Olivia by the hour pinned after sign-in, in English and Spanish', async ({ page }) => {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  // The clock is set back only once signed in, to a moment earlier today or yesterday, so the tokens stay valid.
  const pinned = await page.evaluate(() => {
    const at = new Date();
    at.setHours(11, 59, 0, 0);
    if (at.getTime() > Date.now()) at.setDate(at.getDate() - 1);
    return at.getTime();
  });
  await page.clock.setFixedTime(pinned);
  await page.goto('/suite/inventory');
  await expect(page.getByRole('heading', { level: 1, name: 'Good morning, Olivia' })).toBeVisible();
  await page.evaluate(() => localStorage.setItem('qmh_lang', 'es'));
  await page.clock.setFixedTime(pinned + 6 * 3_600_000 + 60_000);
  await page.reload();
  await expect(page.getByRole('heading', { level: 1, name: 'Buenas noches, Olivia' })).toBeVisible();
});

// Each flow reads its screen in English, then switched to Spanish on the same workspace.
test.describe('dashboard, in English and Spanish', () => {
  test('shows the cards and health bars of the workspace', async ({ page }, testInfo) => {
    const { owner, paid, overdue } = await arrange('dash');
    await openDashboard(page, owner.username);
    await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
      await expect(card(page, texts.cards.units)).toContainText('9');
      await expect(card(page, texts.cards.units)).toContainText(texts.activeSkus);
      await expect(card(page, texts.cards.revenue)).toContainText(usd(language, paid.total + overdue.total));
      await expect(card(page, texts.cards.revenue)).toContainText(texts.invoicesThisMonth);
      await expect(card(page, texts.cards.value)).toContainText(usd(language, 8 * 20 + 50));
      await expect(card(page, texts.cards.open)).toContainText('2');
      await expect(card(page, texts.cards.open).locator('.metric-note.negative')).toHaveText(texts.overdue);
      const health = page.locator('.dash-health');
      for (const [label, count] of [[texts.health.inStock, '1'], [texts.health.lowStock, '1'], [texts.health.outOfStock, '1'], [texts.health.transit, '2']] as const)
        await expect(health.locator('.health-row').filter({ hasText: label })).toContainText(count);
      await shoot(page, testInfo, `dashboard-${language}`);
    });
  });

  test('sends each attention row to its section with its filter', async ({ page }) => {
    const { owner } = await arrange('dashnav');
    await openDashboard(page, owner.username);
    await inEnglishThenSpanish(page, TEXTS, async (texts) => {
      const attention = page.locator('.dash-attention-row');
      const visits = [
        [texts.attention.lowStock, texts.sections.inventory, texts.tabs.lowStock],
        [texts.attention.overdue, texts.sections.invoices, texts.tabs.overdue],
        [texts.attention.outOfStock, texts.sections.inventory, texts.tabs.outOfStock],
        [texts.attention.inTransit, texts.sections.transit, texts.tabs.inTransit],
      ] as const;
      for (const [row, section, tab] of visits) {
        await attention.filter({ hasText: row }).click();
        await expect(page.getByRole('heading', { level: 1, name: section })).toBeVisible();
        await expect(page.getByRole('tab', { name: tab, selected: true })).toBeVisible();
        await page.getByRole('navigation', { name: texts.nav }).getByRole('button', { name: texts.sections.dashboard, exact: true }).click();
        await expect(page.locator('.dash-page')).toBeVisible();
      }
    });
  });

  test('opens an invoice from its activity row and marks a deleted one', async ({ page }) => {
    const { owner, overdue, deleted } = await arrange('dashlog');
    await openDashboard(page, owner.username);
    await inEnglishThenSpanish(page, TEXTS, async (texts, language) => {
      const deletedRow = activityRows(page).filter({ hasText: deleted }).filter({ hasText: texts.invoiceDeleted });
      await expect(deletedRow.locator('.dash-muted')).toHaveAttribute('title', texts.deleted);
      if (language === 'es') {
        // The time, activity and user of every row, none of them in English.
        const shown = await activityRows(page).evaluateAll((rows) => rows.flatMap((row) => [0, 1, 3].map((cell) => (row as HTMLTableRowElement).cells[cell].innerText)));
        expect(shown.filter((text) => ENGLISH_LOG_WORDS.test(text))).toEqual([]);
      }
      await activityRows(page).filter({ hasText: overdue.number }).first().getByRole('button', { name: texts.view(overdue.number) }).click();
      await expect(page.getByRole('dialog', { name: overdue.number })).toBeVisible();

      // Back to the dashboard it opened from.
      await page.keyboard.press('Escape');
      await expect(page.getByRole('dialog', { name: overdue.number })).toBeHidden();
      await page.getByRole('navigation', { name: texts.nav }).getByRole('button', { name: texts.sections.dashboard, exact: true }).click();
      await expect(page.locator('.dash-page')).toBeVisible();
    });
  });

  test('shows the log’s failure in its panel while the cards load', async ({ page }) => {
    const { owner } = await arrange('dashfault');
    await withFault({ path: '/api/v1/activity-log', workspace: owner.workspaceId, status: 500 }, async () => {
      await openDashboard(page, owner.username);
      await inEnglishThenSpanish(page, TEXTS, async (texts) => {
        await expect(activityRows(page).first()).toHaveText(texts.activityError);
        await expect(card(page, texts.cards.units)).toContainText('9');
        await expect(page.getByRole('alert')).toHaveCount(0);
      });
    });
  });
});

test('reads the revenue day by day over 7, 30 and 90 days', async ({ page }) => {
  const { owner, paid, overdue } = await arrange('dashchart');
  await openDashboard(page, owner.username);
  const texts = TEXTS.en;
  const total = usd('en', paid.total + overdue.total);
  const chart = page.locator('.revenue-panel');
  for (const days of [30, 7, 90] as const) {
    if (days !== 30) await chart.getByRole('combobox', { name: texts.range }).selectOption({ label: texts.ranges[days] });
    const area = chart.getByRole('group', { name: texts.chart(days) });
    await expect(chart.locator('.chart-total strong')).toHaveText(total);
    await area.focus();
    await area.press('ArrowLeft');
    await expect(chart.getByRole('status')).toContainText(total);
    await area.press('Home');
    await expect(chart.getByRole('status')).toContainText('$0.00');
    await area.press('End');
    await expect(chart.getByRole('status')).toContainText(total);
  }
});

test('a failing invoice list shows the banner, and Retry recovers', async ({ page }) => {
  const { owner } = await arrange('dashretry');
  const texts = TEXTS.en;
  await withFault({ path: '/api/v1/invoices', workspace: owner.workspaceId, method: 'GET', status: 500 }, async () => {
    await openDashboard(page, owner.username);
    await expect(page.getByRole('alert')).toContainText(texts.loadError);
    await expect(card(page, texts.cards.units)).toContainText('—');
  });
  await page.getByRole('alert').getByRole('button', { name: texts.retry }).click();
  await expect(page.getByRole('alert')).toHaveCount(0);
  await expect(card(page, texts.cards.units)).toContainText('9');
});
