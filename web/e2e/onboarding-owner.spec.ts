import { expect, test } from '@playwright/test';
import { newAccount } from './support/newAccount';
import { signIn } from './support/standIn';

const TEXTS = {
  en: { name: 'Workspace name', available: /is available$/, next: 'Continue', owner: 'Owner', readOnly: 'Read only' },
  es: { name: 'Nombre del espacio de trabajo', available: /está disponible$/, next: 'Continuar', owner: 'Propietario', readOnly: 'Solo lectura' },
};

for (const language of ['en', 'es'] as const) {
  test(`the creator of a workspace lands in it as its owner at once (${language})`, async ({ page }, testInfo) => {
    const texts = TEXTS[language];
    const username = await newAccount('founder');
    await signIn(page, username);
    await page.getByRole('button', { name: 'Create a workspace' }).click();
    await expect(page).toHaveURL(/\/onboarding$/);
    if (language === 'es') await page.getByRole('button', { name: 'Cambiar a español' }).click();

    const workspace = `Founder Goods ${username.split('.')[1]}`;
    await page.getByLabel(texts.name).fill(workspace);
    await expect(page.getByText(texts.available)).toBeVisible();
    await page.getByRole('button', { name: texts.next }).click();

    await expect(page).toHaveURL(/\/dashboard$/);
    await expect(page.getByRole('heading', { level: 1, name: workspace })).toBeVisible();
    await expect(page.getByRole('listitem').filter({ hasText: new RegExp(`^${texts.owner}$`) })).toBeVisible();
    await expect(page.getByText(texts.readOnly, { exact: true })).toHaveCount(0);
    await page.screenshot({ path: testInfo.outputPath(`launcher-new-owner-${language}.png`) });
  });
}
