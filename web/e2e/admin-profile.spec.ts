import { expect, test, type Page, type Request } from '@playwright/test';
import { solidPng } from '../core/testing/solidPng';
import { switchToSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

const TEXTS = {
  en: {
    businessName: 'Business name',
    workspaceName: 'Workspace name',
    zip: 'ZIP code',
    email: 'Email',
    save: 'Save changes',
    discard: 'Discard changes',
    saved: 'Business profile saved.',
    zipError: 'Enter a 5-digit ZIP code or ZIP+4 (12345-6789).',
    emailError: 'Enter a valid email address.',
    choose: 'Choose a logo file',
    wrongType: 'Use a PNG, JPEG or WebP image.',
    uploaded: 'Logo updated.',
    remove: 'Remove',
    removed: 'Logo removed. Documents will show the business name instead.',
    denied: 'You don’t have permission to perform this action.',
    preview: 'Document header preview',
    logo: 'Workspace logo',
  },
  es: {
    businessName: 'Nombre del negocio',
    workspaceName: 'Nombre del espacio de trabajo',
    zip: 'Código postal',
    email: 'Correo electrónico',
    save: 'Guardar cambios',
    discard: 'Descartar cambios',
    saved: 'Perfil del negocio guardado.',
    zipError: 'Escribe un código postal de 5 dígitos o ZIP+4 (12345-6789).',
    emailError: 'Escribe un correo electrónico válido.',
    choose: 'Elegir un archivo de logotipo',
    wrongType: 'Usa una imagen PNG, JPEG o WebP.',
    uploaded: 'Logotipo actualizado.',
    remove: 'Quitar',
    removed: 'Logotipo quitado. Los documentos mostrarán el nombre del negocio.',
    denied: 'No tienes permiso para realizar esta acción.',
    preview: 'Vista previa del encabezado del documento',
    logo: 'Logotipo del espacio de trabajo',
  },
} as const;

/** Reads of the workspace list while `steps` run. */
async function workspaceListReads(page: Page, steps: () => Promise<void>): Promise<number> {
  let reads = 0;
  const onRequest = (request: Request) => {
    if (request.method() === 'GET' && new URL(request.url()).pathname === '/api/v1/workspaces') reads += 1;
  };
  page.on('request', onRequest);
  await steps();
  page.off('request', onRequest);
  return reads;
}

type Texts = (typeof TEXTS)[keyof typeof TEXTS];

/** The form's checks and the logo's upload, refusals and removal; `hasLogo` reads what the service stored. */
async function checksAndLogo(page: Page, texts: Texts, hasLogo?: (expected: boolean) => Promise<void>) {
  const save = page.getByRole('button', { name: texts.save });
  const preview = page.getByRole('figure', { name: texts.preview });
  const status = page.getByRole('status');
  await page.getByLabel(texts.zip).fill('1234');
  await page.getByLabel(texts.email).fill('ops@shop');
  await save.click();
  await expect(page.getByText(texts.zipError)).toBeVisible();
  await expect(page.getByText(texts.emailError, { exact: true })).toBeVisible();
  await expect(page.getByLabel(texts.zip)).toBeFocused();
  await page.getByRole('button', { name: texts.discard }).click();
  await expect(page.getByLabel(texts.zip)).toHaveValue('');
  await expect(save).toBeDisabled();

  const logoInput = page.getByLabel(texts.choose);
  await logoInput.setInputFiles({ name: 'logo.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') });
  await expect(page.getByRole('alert')).toHaveText(texts.wrongType);

  await page.route('**/uploads/**', (route) => route.fulfill({ status: 403, body: '' }));
  await logoInput.setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: solidPng(64, 24, [20, 120, 90]) });
  await expect(page.getByRole('alert')).toHaveText(texts.denied);
  await page.unroute('**/uploads/**');

  await logoInput.setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: solidPng(64, 24, [20, 120, 90]) });
  await expect(status).toHaveText(texts.uploaded);
  await expect(page.getByRole('img', { name: texts.logo })).toBeVisible();
  await expect(preview.locator('img')).toHaveCount(1);
  await hasLogo?.(true);

  await page.getByRole('button', { name: texts.remove, exact: true }).click();
  await expect(status).toHaveText(texts.removed);
  await expect(page.getByRole('img', { name: texts.logo })).toHaveCount(0);
  await hasLogo?.(false);
}

test('an owner edits the business profile and its logo, in English and Spanish', async ({ page }) => {
  const texts = TEXTS.en;
  const owner = await newWorkspaceOwner('profile');
  const stored = () => owner.api('GET', `/api/v1/workspaces/${owner.workspaceId}`);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/admin/profile');
  const save = page.getByRole('button', { name: texts.save });
  const preview = page.getByRole('figure', { name: texts.preview });
  const status = page.getByRole('status');

  await page.getByLabel(texts.businessName).fill('Wharf Trading');
  await expect(preview.locator('strong')).toHaveText('Wharf Trading');
  const businessSave = await workspaceListReads(page, async () => {
    await save.click();
    await expect(status).toHaveText(texts.saved);
  });
  expect(businessSave).toBe(0);

  const rename = await workspaceListReads(page, async () => {
    await page.getByLabel(texts.workspaceName).fill(`Renamed ${owner.username}`);
    await save.click();
    await expect(status).toHaveText(texts.saved);
    await expect(page.locator('.adm-context strong')).toHaveText(`Renamed ${owner.username}`);
  });
  expect(rename).toBeGreaterThan(0);

  await checksAndLogo(page, texts, async (hasLogo) => expect(await stored()).toMatchObject({ has_logo: hasLogo, business_name: 'Wharf Trading' }));

  await switchToSpanish(page);
  await expect(page.getByLabel(TEXTS.es.workspaceName)).toHaveValue(`Renamed ${owner.username}`);
  await page.getByLabel(TEXTS.es.businessName).fill('Muelle Trading');
  await page.getByRole('button', { name: TEXTS.es.save }).click();
  await expect(status).toHaveText(TEXTS.es.saved);
  await expect(page.getByRole('figure', { name: TEXTS.es.preview }).locator('strong')).toHaveText('Muelle Trading');
  await checksAndLogo(page, TEXTS.es);
});
