import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn, withFault } from './support/standIn';

// The older statistics page (English only) in a classic workspace of its own: four products in two categories
// and one without, and three invoices of today, one sent, one paid and one draft.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

test.describe.configure({ timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const PRODUCTS = [
  { name: 'Range Hood', price: 249.5, quantity: 6, reorder_point: 1, category: 'Kitchen' },
  { name: 'Porch Light', price: 59.99, quantity: 5, reorder_point: 1, category: 'Lighting' },
  { name: 'Solar Lantern', price: 34, quantity: 3, reorder_point: 5, category: 'Lighting' },
  { name: 'Garden Rake', price: 10, quantity: 2, reorder_point: 0 },
];
const usd = (amount: number) => new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' }).format(amount);

async function arrange() {
  const owner = await newWorkspaceOwner('statistics');
  for (const product of PRODUCTS) await owner.classicApi('POST', '/api/v1/products', product);
  // The business day the trend counts in, which the UTC date runs ahead of in the evening.
  const today = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/New_York' }).format(new Date());
  const invoice = async (customer: string, price: number, status?: string) => {
    const created = (await owner.classicApi('POST', '/api/v1/invoices', {
      customer: { name: customer, email: `${customer.toLowerCase()}@shop.example` },
      invoice_date: today,
      due_date: today,
      line_items: [{ product_name: 'Service call', quantity: 1, unit_price: price, subtotal: price }],
      tax_rate: 0,
    })) as { id: string; total: number };
    if (status) await owner.classicApi('POST', `/api/v1/invoices/${created.id}/status`, { status });
    return created.total;
  };
  const sent = await invoice('Omar', 80, 'sent');
  const paid = await invoice('Petra', 120.5, 'paid');
  await invoice('Marta', 999);
  return { owner, sent, paid };
}

async function openStatistics(page: Page, owner: Owner) {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/statistics');
  await expect(page.getByRole('heading', { level: 1, name: 'Statistics & Analytics' })).toBeVisible();
}

const region = (page: Page, name: string) => page.getByRole('region', { name });
const cardOf = (page: Page, label: string) => page.getByText(label, { exact: true }).locator('..');

test('shows the cards, the trend, both breakdowns and the top products', async ({ page }) => {
  const { owner, sent, paid } = await arrange();
  await openStatistics(page, owner);
  const value = PRODUCTS.reduce((sum, product) => sum + product.price * product.quantity, 0);
  await expect(cardOf(page, 'Total Revenue')).toContainText(usd(paid));
  await expect(cardOf(page, 'Total Revenue')).toContainText('1 paid invoices');
  await expect(cardOf(page, 'Total Invoices')).toContainText(`3Avg value: ${usd(paid)}`);
  await expect(cardOf(page, 'Inventory Value')).toContainText(`${usd(value)}4 products, 16 units`);
  await expect(region(page, 'Revenue Trend (last 30 days)')).toContainText(`${usd(sent + paid)} across 2 transactions`);
  // In the order first met in the list, which is newest number first.
  const statuses = region(page, 'Invoice Status Breakdown').getByRole('listitem');
  await expect(statuses).toHaveText([`Draft1 — ${usd(999)}`, `Paid1 — ${usd(paid)}`, `Sent1 — ${usd(sent)}`]);
  const categories = region(page, 'Inventory by Category').getByRole('listitem');
  await expect(categories).toHaveText([`Kitchen1 products — ${usd(1497)}`, `Lighting2 products — ${usd(401.95)}`, `Uncategorized1 products — ${usd(20)}`]);
  const top = region(page, 'Top Products by Inventory Value').getByRole('listitem');
  await expect(top.first()).toContainText(`1Range Hood`);
  await expect(top.first()).toContainText(`${usd(1497)}${usd(249.5)} each`);
  await expect(top).toHaveCount(4);
});

test('a failing revenue trend leaves out its panel and nothing else', async ({ page }) => {
  const { owner, paid } = await arrange();
  await withFault({ path: '/api/v1/statistics/revenue-trend', workspace: owner.workspaceId, status: 500 }, async () => {
    await openStatistics(page, owner);
    await expect(cardOf(page, 'Total Revenue')).toContainText(usd(paid));
    await expect(region(page, 'Invoice Status Breakdown').getByRole('listitem')).toHaveCount(3);
    await expect(region(page, 'Revenue Trend (last 30 days)')).toHaveCount(0);
    await expect(page.getByRole('alert')).toHaveCount(0);
  });
});
