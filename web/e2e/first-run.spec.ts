import { expect, test, type Locator, type Page } from '@playwright/test';
import { englishLeftovers } from './support/englishLeftovers';
import { expectSignedInLanding, SAMPLE_PASSWORD, signIn } from './support/standIn';

test.use({ viewport: { width: 1280, height: 800 } });

const NAVY = 'rgb(14, 28, 43)';

// Right after the navigation commits, a loaded runner may not have parsed the document's element yet: no colour then.
const pageBackground = (page: Page) =>
  page.evaluate(() => (document.documentElement ? getComputedStyle(document.documentElement).backgroundColor : null));

/** The colour at a point of an element as drawn, read back from a screenshot of it. */
async function colourAt(page: Page, element: Locator, xShare: number, yShare: number): Promise<[number, number, number]> {
  const png = (await element.screenshot()).toString('base64');
  return page.evaluate(
    async ({ png, xShare, yShare }) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d')!;
      context.drawImage(bitmap, 0, 0);
      const [r, g, b] = context.getImageData(Math.floor(bitmap.width * xShare), Math.floor(bitmap.height * yShare), 1, 1).data;
      return [r, g, b] as [number, number, number];
    },
    { png, xShare, yShare },
  );
}

/** The logo's square mark is teal: far from white and from the navy behind it. */
async function expectColouredMark(page: Page, logo: Locator) {
  await expect(logo).toBeVisible();
  // A point inside the tile, clear of its letters.
  const [r, g, b] = await colourAt(page, logo, 0.04, 0.5);
  expect({ r, g, b, teal: g > r + 40 && b > r + 40 && r < 120 }).toMatchObject({ teal: true });
}

const FIRST_FRAMES = [
  { theme: 'light', background: 'rgb(247, 249, 252)', drawn: [247, 249, 252] },
  { theme: 'dark', background: NAVY, drawn: [14, 28, 43] },
] as const;

for (const { theme, background, drawn } of FIRST_FRAMES) {
  test(`restoring a slow session shows the loading state on the ${theme} page background from the first frame, then the launcher`, async ({ page }) => {
    await signIn(page, 'olivia.owner');
    await expectSignedInLanding(page, 'Olivia');
    // An access token that no longer counts makes the start refresh the session, which the provider holds back.
    await page.evaluate((theme) => {
      localStorage.setItem('qmh_theme', theme);
      localStorage.setItem('qmh_access_token', 'expired');
    }, theme);
    let release = () => undefined as void;
    const held = new Promise<void>((resolve) => (release = resolve));
    await page.route('https://idp.qmh.localhost:8781/', async (route) => {
      await held;
      await route.continue();
    });

    await page.reload({ waitUntil: 'commit' });
    await expect.poll(() => pageBackground(page)).toBe(background);
    const loading = page.getByRole('status');
    await expect(loading).toHaveText('Loading…');
    // The body is drawn over the document's background: beside the text, the screen shows the page's surface.
    expect(await colourAt(page, page.locator('body'), 0.1, 0.1)).toEqual(drawn);
    await expect(page.getByRole('button', { name: /Sign in|Signing in…/ })).toHaveCount(0);
    await expect(page.getByRole('heading')).toHaveCount(0);

    release();
    await expectSignedInLanding(page, 'Olivia');
  });
}

test('the logo keeps its coloured mark on the dark sign-in page, the dark launcher and the suite’s sidebar', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await expectColouredMark(page, page.getByRole('complementary').getByRole('img', { name: 'Quillmarsh' }));

  await page.getByLabel('Username or email').fill('olivia.owner');
  await page.getByLabel('Password', { exact: true }).fill(SAMPLE_PASSWORD);
  await page.getByRole('button', { name: 'Sign in' }).click();
  await expectSignedInLanding(page, 'Olivia');
  await expectColouredMark(page, page.getByRole('img', { name: 'Quillmarsh' }).first());

  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expectColouredMark(page, page.getByRole('complementary').getByRole('img', { name: 'Quillmarsh' }));
});

test('the language and theme buttons say, right after a click, what the next click does', async ({ page }) => {
  await page.goto('/');
  const controls = page.getByRole('group', { name: /^(Language and theme|Idioma y tema)$/ });
  const language = controls.getByRole('button').first();
  const theme = controls.getByRole('button').last();
  await expect(language).toHaveAttribute('data-tooltip', 'Cambiar a español');
  await language.click();
  await expect(language).toHaveAttribute('data-tooltip', 'Switch to English');
  await expect(language).toHaveAccessibleName('Switch to English');

  await expect(theme).toHaveAttribute('data-tooltip', 'Usar modo oscuro');
  await theme.click();
  await expect(theme).toHaveAttribute('data-tooltip', 'Usar modo claro');
  await expect(theme).toHaveAccessibleName('Usar modo claro');
});

test('in Spanish, no built screen shows an English text: sign-in, launcher and its menu, the suite, inventory and its menu', async ({ page }) => {
  await page.goto('/');
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { name: 'Te damos la bienvenida' })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);

  await page.getByLabel('Usuario o correo electrónico').fill('olivia.owner');
  await page.getByLabel('Contraseña', { exact: true }).fill(SAMPLE_PASSWORD);
  await page.getByRole('button', { name: 'Iniciar sesión' }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(page.getByRole('heading', { name: 'Tus aplicaciones' })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);
  await page.getByRole('button', { name: 'Abrir el menú de usuario' }).click();
  await expect(page.getByRole('menuitem', { name: 'Configuración de pantalla' })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);
  await page.keyboard.press('Escape');

  await page.getByRole('button', { name: 'Gestión de inventario', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);
  await page.getByRole('navigation').getByRole('button', { name: 'Inventario' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Inventario' })).toBeVisible();
  await expect(page.locator('.inventory-result-count')).not.toHaveText('Cargando…');
  expect(await englishLeftovers(page)).toEqual([]);
  await page.locator('.profile-button').click();
  // One name for the display settings, the dictionary's, here as on the launcher.
  await expect(page.getByRole('menuitem', { name: 'Configuración de pantalla' })).toBeVisible();
  expect(await englishLeftovers(page)).toEqual([]);
});
