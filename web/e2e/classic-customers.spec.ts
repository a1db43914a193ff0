import { expect, test, type Page, type Request } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The older customers page on a workspace of its own in the older shape.
let owner: Awaited<ReturnType<typeof newWorkspaceOwner>>;

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  owner = await newWorkspaceOwner('classic-customers');
});

const listRequests = (page: Page) => {
  const seen: URL[] = [];
  page.on('request', (request: Request) => {
    const url = new URL(request.url());
    if (request.method() === 'GET' && url.pathname === '/api/v1/customers') seen.push(url);
  });
  return seen;
};

async function openPage(page: Page) {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/customers');
  await expect(page.getByRole('heading', { level: 1, name: 'Customers' })).toBeVisible();
}

test('adds customers with the older checks and body, and counts them in the footer', async ({ page }) => {
  await openPage(page);
  await expect(page.getByText('No customers saved yet')).toBeVisible();
  await expect(page.getByText('0 customers')).toBeVisible();

  const posts: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/api/v1/customers') posts.push(request.postDataJSON());
  });
  await page.getByRole('button', { name: 'Add Customer' }).click();
  await page.getByPlaceholder('Customer name').fill('Ana Ruiz');
  await page.getByPlaceholder('customer@example.com').fill(' a@b.co');
  await page.getByRole('button', { name: 'Save Customer' }).click();
  await expect(page.getByText('Invalid email format')).toBeVisible();
  expect(posts).toHaveLength(0);

  await page.getByPlaceholder('customer@example.com').fill('a@b.co');
  await page.getByPlaceholder('Internal notes (not shown on invoices)').fill('Prefers mornings');
  await page.getByRole('button', { name: 'Save Customer' }).click();
  await expect(page.getByRole('status')).toHaveText('Customer created successfully');
  expect(posts).toEqual([{ name: 'Ana Ruiz', email: 'a@b.co', notes: 'Prefers mornings' }]);
  await expect(page.getByText('1 customer', { exact: true })).toBeVisible();
  await expect(page.getByRole('status')).toBeHidden({ timeout: 6000 });

  await page.getByRole('button', { name: 'Add Customer' }).click();
  await page.getByPlaceholder('Customer name').fill('Bo Lind');
  await page.getByPlaceholder('customer@example.com').fill('bo@lind.example');
  await page.getByRole('button', { name: 'Save Customer' }).click();
  await expect(page.getByText('2 customers', { exact: true })).toBeVisible();
});

test('searches once after typing stops, and a blank box asks without search', async ({ page }) => {
  const seen = listRequests(page);
  await openPage(page);
  await expect(page.getByText('2 customers', { exact: true })).toBeVisible();
  expect(seen.map((url) => url.searchParams.has('search'))).toEqual([false]);

  await page.getByRole('searchbox', { name: 'Search customers by name' }).pressSequentially('ana', { delay: 50 });
  await expect(page.getByText('1 customer', { exact: true })).toBeVisible();
  // Keys come 50 ms apart: a typed prefix asks too only when a loaded runner stalls past the pause between two
  // keys; never one request a key.
  await expect.poll(() => seen.at(-1)?.searchParams.get('search')).toBe('ana');
  const asked = seen.slice(1).map((url) => url.searchParams.get('search') ?? '');
  expect(asked.length).toBeLessThanOrEqual(2);
  for (const query of asked) expect('ana'.startsWith(query), `asked for "${query}"`).toBe(true);

  await page.getByRole('searchbox', { name: 'Search customers by name' }).fill('   ');
  await expect(page.getByText('2 customers', { exact: true })).toBeVisible();
  expect(seen.at(-1)?.searchParams.has('search')).toBe(false);
});

test('edits without phone, keeping what the page does not know, and deletes after the dialog', async ({ page }) => {
  const [ana] = ((await owner.classicApi('GET', '/api/v1/customers')) as { customers: Array<{ id: string; name: string }> }).customers.filter((row) => row.name === 'Ana Ruiz');
  await openPage(page);
  const puts: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === 'PUT') puts.push(request.postDataJSON());
  });
  await page.getByRole('row', { name: /Ana Ruiz/ }).getByRole('button', { name: 'Edit' }).click();
  await page.getByPlaceholder('123 Main St, Springfield').fill('7 Elm St');
  await page.getByRole('button', { name: 'Update Customer' }).click();
  await expect(page.getByRole('status')).toHaveText('Customer updated successfully');
  expect(puts).toEqual([{ name: 'Ana Ruiz', email: 'a@b.co', address: '7 Elm St', notes: 'Prefers mornings' }]);
  expect(ana).toBeTruthy();

  await page.getByRole('row', { name: /Bo Lind/ }).getByRole('button', { name: 'Delete' }).click();
  const dialog = page.getByRole('alertdialog', { name: 'Delete Customer' });
  await expect(dialog).toContainText('Are you sure you want to delete this customer? This action cannot be undone.');
  await dialog.getByRole('button', { name: 'Delete' }).click();
  await expect(page.getByRole('status')).toHaveText('Customer deleted');
  await expect(page.getByText('1 customer', { exact: true })).toBeVisible();
});
