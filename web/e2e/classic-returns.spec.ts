import { expect, test } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The older returns page on a workspace of its own in the older shape: an invoice of 5 range hoods of
// which 2 came back already, so 3 are left to return.
test.use({ viewport: { width: 1280, height: 800 } });

const HOOD = { name: 'Range Hood', price: 249.5, quantity: 6, reorder_point: 1, category: 'Kitchen' };

test('an older return bounded to the units left, confirmed, and printed in two copies', async ({ page }, testInfo) => {
  test.setTimeout(90_000);
  const owner = await newWorkspaceOwner('classic-returns');
  const hood = (await owner.classicApi('POST', '/api/v1/products', HOOD)) as { product_id: string };
  const line = { product_id: hood.product_id, product_name: 'Range Hood', quantity: 5, unit_price: 249.5, subtotal: 1247.5 };
  const invoice = (await owner.classicApi('POST', '/api/v1/invoices', {
    customer: { name: 'Marta Lindqvist', email: 'marta@shop.example' },
    invoice_date: '2026-03-02',
    due_date: '2026-04-01',
    line_items: [line],
    tax_rate: 0,
  })) as { id: string; invoice_number: string };
  await owner.classicApi('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  await owner.classicApi('POST', '/api/v1/returns', {
    invoice_id: invoice.id,
    invoice_number: invoice.invoice_number,
    invoice_date: '2026-03-02',
    customer: { name: 'Marta Lindqvist', email: 'marta@shop.example' },
    line_item: { ...line, serial_numbers: [], purchased_quantity: 5, return_quantity: 2 },
    merchandise_status: 'received',
    return_reason: '',
    condition_notes: '',
    internal_notes: '',
  });

  await page.addInitScript(() => {
    const calls = { prints: 0 };
    Object.assign(window, { __prints: calls });
    window.print = () => {
      calls.prints += 1;
    };
  });
  const lookups: string[] = [];
  page.on('request', (request) => {
    if (request.url().includes('/api/v1/returns/lookup')) lookups.push(request.url());
  });
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/returns');
  await expect(page.getByRole('heading', { level: 1, name: 'Returns' })).toBeVisible();
  await expect(page.getByText('No saved return receipts yet.').or(page.getByText(/RMA-/).first())).toBeVisible();

  const reference = page.getByRole('textbox', { name: 'Invoice Number or Invoice ID' });
  await reference.fill('   ');
  await page.getByRole('button', { name: 'Load Purchase Details' }).click();
  await expect(page.getByRole('alert')).toHaveText('Enter an invoice number or invoice ID to begin the return.');
  expect(lookups).toEqual([]);

  await reference.fill(invoice.invoice_number);
  await reference.press('Enter');
  await expect(page.getByText(`Loaded purchase details from ${invoice.invoice_number} for Marta Lindqvist.`)).toBeVisible();
  await expect(page.getByText('Max: 3 (purchased minus prior returns/exchanges)')).toBeVisible();
  await page.getByRole('spinbutton', { name: /Return Quantity/ }).fill('9');
  await page.getByRole('textbox', { name: 'Return Reason' }).fill('Too loud');
  await page.getByRole('textbox', { name: 'Internal Notes' }).fill('Check the fan bearing');

  await page.getByRole('button', { name: 'Save Return & Print Receipt' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Confirm Return' });
  await expect(confirm).toContainText('Are you sure you want to process this return? This action will update inventory and cannot be undone.');
  const sent = page.waitForRequest((request) => request.method() === 'POST' && request.url().endsWith('/api/v1/returns'));
  await confirm.getByRole('button', { name: 'Yes, Process Return' }).click();
  expect((await sent).postDataJSON().line_item.return_quantity).toBe(3);
  await expect(page.getByRole('status').filter({ hasText: /^Saved return record RMA-\d{4}-\d{4}\.$/ })).toBeVisible();

  const copies = page.locator('#return-print-root .ret-copy');
  await expect(copies).toHaveCount(2);
  await expect(copies.nth(0)).toContainText('Customer Copy');
  await expect(copies.nth(0)).not.toContainText('Check the fan bearing');
  await expect(copies.nth(1)).toContainText('Store Copy');
  await expect(copies.nth(1)).toContainText('Check the fan bearing');
  await expect(copies.nth(0).getByRole('img', { name: /^Return barcode RMA-/ })).toBeVisible();
  await expect.poll(() => page.evaluate(() => (window as unknown as { __prints: { prints: number } }).__prints.prints)).toBe(1);
  await expect(page.getByRole('region', { name: 'Recent Return Receipts' }).getByText(/RMA-.* • /)).toHaveCount(2);

  // A fresh look-up of the same invoice finds nothing left: the line still offers one, the service decides.
  await reference.press('Enter');
  await expect(page.getByText('Max: 1 (purchased minus prior returns/exchanges)')).toBeVisible();
  await expect(page.getByText(/Eligible Qty: 0/)).toBeVisible();

  const path = testInfo.outputPath('classic-returns-receipt.png');
  await copies.nth(1).scrollIntoViewIfNeeded();
  await page.screenshot({ path, fullPage: true });
  await testInfo.attach('classic-returns-receipt', { path, contentType: 'image/png' });
});
