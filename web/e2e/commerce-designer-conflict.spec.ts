import { expect, test, type Page } from '@playwright/test';
import { arrangeSite, designTab, openDesign, saveButton, sitePuts, storedSite, type Owner } from './support/designerPage';
import { newWorkspaceOwner } from './support/newAccount';

// The Design page when another window saves the same site while its edits are open, on the stand-in.
test.use({ viewport: { width: 1280, height: 800 } });

const THEIRS = { preset: 'classic', primary: '#aa3300', radius: 'md', header: 'sticky' };
const conflict = (page: Page) => page.getByRole('alert').filter({ hasText: 'saved elsewhere since you started editing' });

/** The designer with a new primary typed, then the same site saved elsewhere with another one, then Save. */
async function editThenRefused(page: Page): Promise<{ owner: Owner; siteId: string; puts: ReturnType<typeof sitePuts> }> {
  const owner = await newWorkspaceOwner('commerce-conflict');
  const site = await arrangeSite(owner, 'Harbor Draft');
  const puts = sitePuts(page);
  await openDesign(page, owner);
  await designTab(page, 'Brand').click();
  await page.getByLabel('Primary hex').fill('#0e6b4a');
  await owner.api('PUT', `/api/v1/sites/${site.id}`, { row_version: site.row_version, theme: THEIRS });
  await saveButton(page).click();
  await expect(conflict(page)).toBeVisible();
  return { owner, siteId: site.id, puts };
}

test('after a refused save, Save is refused again, and "Replace it" writes this design over the other one', async ({ page }, testInfo) => {
  // Three saves, each followed by a list read, after a sign-in: more than the default leaves on a busy machine.
  test.slow();
  const { owner, siteId, puts } = await editThenRefused(page);
  await expect(conflict(page).getByRole('button', { name: 'Replace it' })).toBeEnabled();
  await page.screenshot({ path: testInfo.outputPath('designer-conflict.png') });

  await saveButton(page).click();
  await expect.poll(() => puts.length).toBe(2);
  await expect(conflict(page)).toBeVisible();
  expect(puts[1]!.postDataJSON().row_version).toBe(1);
  expect((await storedSite(owner, siteId)).theme).toEqual(THEIRS);

  await conflict(page).getByRole('button', { name: 'Replace it' }).click();
  await expect(page.getByRole('status').filter({ hasText: 'Design saved.' })).toBeVisible();
  await expect(conflict(page)).toBeHidden();
  expect(puts[2]!.postDataJSON().row_version).toBe(2);
  expect((await storedSite(owner, siteId)).theme).toMatchObject({ primary: '#0e6b4a' });
});

test('"Reload the latest" drops the edits and shows the design saved elsewhere', async ({ page }) => {
  const { owner, siteId, puts } = await editThenRefused(page);
  await conflict(page).getByRole('button', { name: 'Reload the latest' }).click();
  await expect(conflict(page)).toBeHidden();
  await expect(page.getByLabel('Primary hex')).toHaveValue('#aa3300');
  await expect(page.getByText('Unsaved changes')).toBeHidden();
  await expect(saveButton(page)).toBeDisabled();
  expect(puts).toHaveLength(1);
  expect((await storedSite(owner, siteId)).theme).toEqual(THEIRS);
});
