import { expect, test, type Page } from '@playwright/test';
import { switchToEnglish, switchToSpanish } from './support/language';
import { newAccount } from './support/newAccount';
import { signIn } from './support/standIn';

const TEXTS = {
  en: { name: 'Workspace name', available: /is available$/, next: 'Continue', owner: 'Owner', readOnly: 'Read only' },
  es: { name: 'Nombre del espacio de trabajo', available: /está disponible$/, next: 'Continuar', owner: 'Propietario', readOnly: 'Solo lectura' },
};

type Texts = (typeof TEXTS)[keyof typeof TEXTS];

async function expectNameAvailable(page: Page, texts: Texts, workspace: string) {
  await expect(page.getByLabel(texts.name)).toHaveValue(workspace);
  await expect(page.getByText(texts.available)).toBeVisible();
  await expect(page.getByRole('button', { name: texts.next })).toBeEnabled();
}

async function expectOwnerLanding(page: Page, texts: Texts, workspace: string) {
  await expect(page.getByRole('heading', { level: 1, name: workspace })).toBeVisible();
  await expect(page.getByRole('listitem').filter({ hasText: new RegExp(`^${texts.owner}$`) })).toBeVisible();
  await expect(page.getByText(texts.readOnly, { exact: true })).toHaveCount(0);
}

test('the creator of a workspace lands in it as its owner at once, in English and Spanish', async ({ page }, testInfo) => {
  const username = await newAccount('founder');
  await signIn(page, username);
  await page.getByRole('button', { name: 'Create a workspace' }).click();
  await expect(page).toHaveURL(/\/onboarding$/);

  const workspace = `Founder Goods ${username.split('.')[1]}`;
  await page.getByLabel(TEXTS.en.name).fill(workspace);
  await expectNameAvailable(page, TEXTS.en, workspace);
  await switchToSpanish(page);
  await expectNameAvailable(page, TEXTS.es, workspace);
  await switchToEnglish(page);
  await page.getByRole('button', { name: TEXTS.en.next }).click();

  await expect(page).toHaveURL(/\/dashboard$/);
  await expectOwnerLanding(page, TEXTS.en, workspace);
  await page.screenshot({ path: testInfo.outputPath('launcher-new-owner-en.png') });
  await switchToSpanish(page);
  await expectOwnerLanding(page, TEXTS.es, workspace);
  await page.screenshot({ path: testInfo.outputPath('launcher-new-owner-es.png') });
});
