import { expect, test, type Page } from '@playwright/test';
import { fakeHostInitScript } from '../core/host/testing/fakeHostInitScript';
import { SAMPLE_PASSWORD } from './support/standIn';

const documentState = (page: Page) =>
  page.evaluate(() => {
    const root = document.documentElement;
    return {
      theme: root.getAttribute('data-theme'),
      lang: root.getAttribute('lang'),
      zoom: root.style.getPropertyValue('zoom'),
      qmhZoom: root.style.getPropertyValue('--qmh-zoom'),
      stored: {
        scale: localStorage.getItem('qmh_display_scale'),
        theme: localStorage.getItem('qmh_theme'),
        lang: localStorage.getItem('qmh_lang'),
      },
    };
  });

test('text size, theme and language change by control and by shortcut and survive a reload', async ({ page }, testInfo) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
  expect(await documentState(page)).toMatchObject({ theme: 'light', lang: 'en', zoom: '' });
  await page.screenshot({ path: testInfo.outputPath('start-light-en.png') });

  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { name: 'Te damos la bienvenida' })).toBeVisible();
  expect(await documentState(page)).toMatchObject({ theme: 'dark', lang: 'es', stored: { theme: 'dark', lang: 'es' } });
  await page.screenshot({ path: testInfo.outputPath('start-dark-es.png') });

  // The display settings open from the signed-in screen.
  await page.getByLabel('Usuario o correo electrónico').fill('olivia.owner');
  await page.getByLabel('Contraseña', { exact: true }).fill(SAMPLE_PASSWORD);
  await page.getByRole('button', { name: 'Iniciar sesión' }).click();

  await page.getByRole('button', { name: 'Abrir el menú de usuario' }).click();
  await page.getByRole('menuitem', { name: 'Configuración de pantalla' }).click();
  const dialog = page.getByRole('dialog', { name: 'Configuración de pantalla' });
  await expect(dialog).toBeVisible();
  await dialog.getByRole('button', { name: 'Agrandar el texto' }).click();
  await expect(dialog.getByText('110%', { exact: true })).toBeVisible();
  await dialog.getByText('Más grande · 125%').click();
  expect(await documentState(page)).toMatchObject({ zoom: '1.25', qmhZoom: '1.25', stored: { scale: '1.25' } });
  await page.screenshot({ path: testInfo.outputPath('settings-dark-es.png') });
  await dialog.getByText('Claro').click();
  expect(await documentState(page)).toMatchObject({ theme: 'light' });
  await page.screenshot({ path: testInfo.outputPath('settings-light-es.png') });
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  // The menu item that opened the settings went away with its menu; the focus goes back to the menu's button.
  await expect(page.getByRole('button', { name: 'Abrir el menú de usuario' })).toBeFocused();

  await page.keyboard.press('Control+=');
  await expect.poll(async () => (await documentState(page)).qmhZoom).toBe('1.5');
  await page.keyboard.press('Control+=');
  await page.keyboard.press('Control+0');
  await expect.poll(async () => (await documentState(page)).zoom).toBe('');
  await page.keyboard.press('Control+-');
  await expect.poll(async () => (await documentState(page)).qmhZoom).toBe('0.9');

  await page.reload();
  await expect(page.getByRole('button', { name: 'Abrir el menú de usuario' })).toBeVisible();
  expect(await documentState(page)).toEqual({
    theme: 'light',
    lang: 'es',
    zoom: '0.9',
    qmhZoom: '0.9',
    stored: { scale: '0.9', theme: 'light', lang: 'es' },
  });

  await page.getByRole('button', { name: 'Switch to English' }).click();
  await page.getByRole('button', { name: 'Open user menu' }).click();
  await page.getByRole('menuitem', { name: 'Display settings' }).click();
  await page.screenshot({ path: testInfo.outputPath('settings-light-en.png') });

  // Stepping down to the end disables the button under the focus: the focus stays in the dialog and Escape closes it.
  const settings = page.getByRole('dialog', { name: 'Display settings' });
  const smaller = settings.getByRole('button', { name: 'Make text smaller' });
  await smaller.focus();
  await page.keyboard.press('Enter');
  await expect(smaller).toBeDisabled();
  expect(await page.evaluate(() => document.activeElement?.closest('[role="dialog"]') !== null)).toBe(true);
  await page.keyboard.press('Escape');
  await expect(settings).toBeHidden();
});

test.describe('inside the desktop host', () => {
  test('zooms the web view natively instead of the page', async ({ page }) => {
    await page.addInitScript(fakeHostInitScript, { results: { 'plugin:webview|set_webview_zoom': null } });
    await page.goto('/');
    await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
    await page.keyboard.press('Control+=');
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: unknown[] }).__QMH_FAKE_HOST_CALLS__))
      .toContainEqual({ name: 'plugin:webview|set_webview_zoom', args: { value: 1.1 } });
    expect(await documentState(page)).toMatchObject({ zoom: '', qmhZoom: '', stored: { scale: '1.1' } });
  });

  test('falls back to the page zoom when the host refuses', async ({ page }) => {
    await page.addInitScript(fakeHostInitScript, { errors: { 'plugin:webview|set_webview_zoom': 'webview.set_webview_zoom not allowed' } });
    await page.goto('/');
    await page.getByRole('heading', { name: 'Welcome back' }).waitFor();
    await page.keyboard.press('Control+=');
    await expect.poll(async () => (await documentState(page)).qmhZoom).toBe('1.1');
  });
});
