import { expect, test } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The older customers page and the suite's Customers section on one workspace of one running stand-in, with
// no switch between them: each reads the other's writes in its own shape.
// A loaded runner takes a while to sign in and open a page.
test.describe.configure({ timeout: 120_000 });

test('a customer added on the older page shows in the suite, and one added in the suite on the older page', async ({ page }) => {
  const owner = await newWorkspaceOwner('shared-shape');
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);

  await page.goto('/customers');
  await expect(page.getByRole('heading', { level: 1, name: 'Customers' })).toBeVisible();
  await page.getByRole('button', { name: 'Add Customer' }).click();
  await page.getByPlaceholder('Customer name').fill('Iris Vale');
  await page.getByPlaceholder('customer@example.com').fill('iris@vale.example');
  await page.getByRole('button', { name: 'Save Customer' }).click();
  await expect(page.getByRole('status')).toHaveText('Customer created successfully');

  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Customers', exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Customers' })).toBeVisible();
  await expect(page.locator('.cus-table tbody tr').filter({ hasText: 'Iris Vale' })).toContainText('iris@vale.example');

  await page.getByRole('button', { name: 'New customer' }).first().click();
  const form = page.getByRole('dialog', { name: 'New customer' });
  await form.getByLabel('Full name').fill('Juno Park');
  await form.getByLabel('Email').fill('juno@park.example');
  await form.getByLabel('Phone').fill('+1 215 555-0777');
  await form.getByLabel('City').fill('Erie');
  await form.getByRole('combobox', { name: 'State' }).fill('Pennsylvania');
  await page.getByRole('option', { name: 'Pennsylvania' }).click();
  await form.getByRole('button', { name: 'Create customer' }).click();
  await expect(page.getByRole('status').filter({ hasText: 'Juno Park added.' })).toBeVisible();

  await page.goto('/customers');
  await expect(page.getByText('2 customers', { exact: true })).toBeVisible();
  await expect(page.getByRole('row', { name: /Juno Park/ })).toContainText('juno@park.example');
});
