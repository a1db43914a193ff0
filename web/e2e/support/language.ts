import { expect, type Page } from '@playwright/test';
import { LANGUAGE_STORAGE_KEY } from '../../core/i18n/language';

// A flow runs its workflow once in English and reads the screens it reaches in Spanish too, by the language
// button a user would press: the screen stays as it is, only its texts change.

export async function switchToSpanish(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('button', { name: 'Switch to English' })).toBeVisible();
}

export async function switchToEnglish(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Switch to English' }).click();
  await expect(page.getByRole('button', { name: 'Cambiar a español' })).toBeVisible();
}

/** The open screen read again with Spanish chosen elsewhere in the suite, for the apps with no language button. */
export async function reloadInSpanish(page: Page): Promise<void> {
  await page.evaluate((key) => localStorage.setItem(key, 'es'), LANGUAGE_STORAGE_KEY);
  await page.reload();
}

/** Read-only checks in English, then on the same screen switched to Spanish, whose longer texts must fit too. */
export async function inEnglishThenSpanish<Texts>(
  page: Page,
  texts: { en: Texts; es: Texts },
  checks: (texts: Texts, language: 'en' | 'es') => Promise<void>,
): Promise<void> {
  await checks(texts.en, 'en');
  await switchToSpanish(page);
  await checks(texts.es, 'es');
}

/** The suite read again in Spanish at one of its sections: whatever English steps left open there is gone. */
export async function reopenSectionInSpanish(page: Page, section: string): Promise<void> {
  await reloadInSpanish(page);
  await page.getByRole('navigation', { name: 'Principal' }).getByRole('button', { name: section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: section })).toBeVisible();
}
