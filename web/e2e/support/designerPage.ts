import { expect, type Page, type Request } from '@playwright/test';
import type { newWorkspaceOwner } from './newAccount';
import { signIn } from './standIn';

// The e-commerce app's Design page for a workspace owner of its own, in the test build.
export type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
export type Language = 'en' | 'es';

export interface ArrangedSite {
  id: string;
  slug: string;
  row_version: number;
}

/** A site of the owner's workspace, published when asked; its answer after the last change. */
export async function arrangeSite(owner: Owner, name: string, { live = false, extra = {} }: { live?: boolean; extra?: Record<string, unknown> } = {}) {
  const body = { name, template_code: 'classic', currency: 'USD', locale: 'en-US', timezone: 'America/New_York', ...extra };
  const created = (await owner.api('POST', '/api/v1/sites', body)) as ArrangedSite;
  return live ? ((await owner.api('POST', `/api/v1/sites/${created.id}/status`, { status: 'live' })) as ArrangedSite) : created;
}

/** The site as the stand-in keeps it now. */
export async function storedSite(owner: Owner, id: string): Promise<Record<string, unknown>> {
  const { items } = (await owner.api('GET', '/api/v1/sites')) as { items: Array<Record<string, unknown>> };
  return items.find((site) => site.id === id)!;
}

export async function openDesign(page: Page, owner: Owner, language: Language = 'en') {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/ecommerce');
  await page.getByRole('navigation').getByRole('button', { name: /^Design/ }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Design' })).toBeVisible();
}

export async function chooseSite(page: Page, name: string) {
  await page.getByRole('button', { name: /Current site/ }).click();
  await page.getByRole('listbox', { name: 'Sites' }).getByRole('option', { name: new RegExp(name) }).click();
}

/** The PUTs of a site's record the page sends, as they go. */
export function sitePuts(page: Page): Request[] {
  const puts: Request[] = [];
  page.on('request', (request) => {
    if (request.method() === 'PUT' && /\/api\/v1\/sites\/[^/]+$/.test(new URL(request.url()).pathname)) puts.push(request);
  });
  return puts;
}

export const designTab = (page: Page, label: string) => page.getByRole('tablist', { name: 'Design' }).getByRole('tab', { name: new RegExp(`^${label}`) });
export const saveButton = (page: Page) => page.getByRole('button', { name: /^(Save changes|Saving…)$/ });
export const previewFrame = (page: Page) => page.locator('.dz-preview .preview-frame');
