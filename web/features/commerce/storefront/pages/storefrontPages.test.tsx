import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import type { StorefrontCart, StorefrontCartLine, StorefrontService } from '../api/StorefrontService';
import { StorefrontServiceError } from '../api/StorefrontServiceError';
import { StorefrontApp } from '../app/StorefrontApp';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import type { StorefrontRoute } from '../model/routes';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';

const SITE = storefrontSiteFixture({ legalPages: { terms: 'Line one\nLine two\n\nLine three' } });

function open(route: StorefrontRoute, changes: Partial<StorefrontService> = {}) {
  const service = { ...createDemoStorefront(SITE, 0), ...changes };
  return render(<StorefrontApp site={SITE} service={service} mode="memory" previewRoute={route} />);
}

const main = () => within(document.getElementById('sf-main')!);
const productInfo = async () => within((await main().findByRole('heading', { level: 1 })).closest('.sf-product-info') as HTMLElement);

describe('storefront pages', () => {
  it('never confirms an add that failed, and the cart page tells why', async () => {
    const user = userEvent.setup();
    const failing = () => Promise.reject(new StorefrontServiceError('unavailable', 'The storefront is unreachable right now.'));
    open({ name: 'product', id: 'QMH-1541' }, { addToCart: failing });
    const info = await productInfo();
    const add = info.getByRole('button', { name: 'Add to cart' });
    await user.click(add);
    await waitFor(() => expect((add as HTMLButtonElement).disabled).toBe(false));
    expect(info.queryByRole('button', { name: 'Added' })).toBeNull();

    await user.click(screen.getByRole('link', { name: /^Cart/ }));
    expect((await main().findByRole('alert')).textContent).toBe('The storefront is unreachable right now.');
  });

  it('confirms a successful add with "Added"', async () => {
    const user = userEvent.setup();
    open({ name: 'product', id: 'QMH-1541' });
    const info = await productInfo();
    await user.click(info.getByRole('button', { name: 'Add to cart' }));
    expect(await info.findByRole('button', { name: 'Added' })).toBeTruthy();
  });

  it.each<[string, StorefrontRoute, string]>([
    ['a legal key every object inherits', { name: 'legal', key: 'constructor' }, "This page isn't published on this site."],
    ['an unpublished legal key', { name: 'legal', key: 'privacy' }, "This page isn't published on this site."],
    ['a page slug the site lacks', { name: 'page', slug: 'about' }, "This page isn't published on this site."],
    ['an unknown category', { name: 'category', id: 'cat-none' }, "This category isn't available on this site."],
    ['an unknown product', { name: 'product', id: 'QMH-0000' }, "This product isn't available on this site."],
    ['an unknown collection', { name: 'collection', slug: 'none' }, "This collection isn't available on this site."],
  ])('shows the not-found view for %s', async (_, route, message) => {
    open(route);
    expect(await main().findByText(message)).toBeTruthy();
    expect(main().getByRole('heading', { name: 'Page not found' })).toBeTruthy();
    expect(main().getByRole('link', { name: 'Back to home' })).toBeTruthy();
  });

  it('shows a legal text line by line', async () => {
    open({ name: 'legal', key: 'terms' });
    expect(await main().findByRole('heading', { level: 1, name: 'Terms of service' })).toBeTruthy();
    expect(main().getByText('Line one').tagName).toBe('P');
    expect(main().getByText('Line two').tagName).toBe('P');
    expect(main().getByText('Line three').tagName).toBe('P');
  });

  it('keeps the availability of the product read when the live stock call fails', async () => {
    open({ name: 'product', id: 'QMH-0884' }, { stock: () => Promise.reject(new Error('down')) });
    const info = await main().findByRole('heading', { level: 1, name: /All-Terrain Tire/ });
    expect(info.closest('.sf-product-info')?.textContent).toContain('Low stock');
  });

  it('shows the live stock over what the product read said', async () => {
    const live = () => Promise.resolve([{ productId: 'QMH-0884', availability: 'out_of_stock' as const, stockCount: 0, inStock: false }]);
    open({ name: 'product', id: 'QMH-0884' }, { stock: live });
    expect(((await main().findByRole('button', { name: 'Out of stock' })) as HTMLButtonElement).disabled).toBe(true);
  });

  describe('the cart page', () => {
    const line = (title: string, overrides: Partial<StorefrontCartLine>): StorefrontCartLine => ({
      productId: title,
      sku: `SKU-${title}`,
      title,
      imageUrl: null,
      quantity: 1,
      snapshotUnitPrice: 10,
      unitPrice: 10,
      lineTotal: 10,
      availability: 'in_stock',
      availableQuantity: null,
      issues: [],
      ...overrides,
    });
    const cart = (lines: StorefrontCartLine[]): StorefrontCart => ({
      id: 'c1', currency: 'USD', lines, itemCount: lines.length, subtotal: 42, issues: [], expiresAt: '2026-12-31T00:00:00.000Z',
    });
    const buttons = (title: string) =>
      ['Fewer', 'More', 'Remove'].map((action) => (main().getByRole('button', { name: `${action} ${title}` }) as HTMLButtonElement).disabled);

    it('stops each stepper where the line allows no further step', async () => {
      const lines = [
        line('Gone', { sku: '', quantity: 2, issues: ['unavailable'], availableQuantity: 0 }),
        line('Last two', { quantity: 2, availableQuantity: 2, issues: ['insufficient_stock'] }),
        line('Single', { quantity: 1 }),
        line('Dearer', { quantity: 3, unitPrice: 12, issues: ['price_changed', 'insufficient_stock'], availableQuantity: 1 }),
      ];
      open({ name: 'cart' }, { cart: () => Promise.resolve(cart(lines)) });
      await main().findByRole('listitem', { name: 'Gone' });
      expect([buttons('Gone'), buttons('Last two'), buttons('Single'), buttons('Dearer')]).toEqual([
        [true, true, false],
        [false, true, false],
        [true, false, false],
        [false, true, false],
      ]);
      // A line no longer sold shows its title without a link; the others link to their product.
      expect(main().queryByRole('link', { name: 'Gone' })).toBeNull();
      expect(main().getByRole('link', { name: 'Single' }).getAttribute('href')).toBe('/p/Single');
      // Only the first issue is told, yet a price change with too few left still blocks.
      expect(within(main().getByRole('listitem', { name: 'Dearer' })).getByText('The price went up from $10.00.')).toBeTruthy();
      expect(main().getByText('3 items need your attention before checkout.')).toBeTruthy();
      expect((main().getByRole('button', { name: 'Checkout' }) as HTMLButtonElement).disabled).toBe(true);
      expect(main().getByText('$42.00')).toBeTruthy();
    });

    it('shows an empty cart with the way to all products', async () => {
      open({ name: 'cart' });
      expect(await main().findByRole('heading', { name: 'Your cart is empty' })).toBeTruthy();
      expect(main().getByRole('link', { name: 'Shop all products' }).getAttribute('href')).toBe('/search?q=');
      expect(main().getByText('$0.00')).toBeTruthy();
    });
  });
});
