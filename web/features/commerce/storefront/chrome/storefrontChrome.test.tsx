import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { StorefrontCart, StorefrontService } from '../api/StorefrontService';
import { StorefrontApp } from '../app/StorefrontApp';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import type { StorefrontRoute } from '../model/routes';
import type { StorefrontSite } from '../model/StorefrontSite';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';
import { cartButtonLabel } from './CartButton';
import { storefrontInitials } from './storefrontInitials';

vi.mock('../pages/routePage', () => ({
  StorefrontRoutePage: ({ route }: { route: StorefrontRoute }) => <output data-testid="route">{JSON.stringify(route)}</output>,
}));

const shownRoute = () => JSON.parse(screen.getByTestId('route').textContent!) as StorefrontRoute;
const category = (id: string) => ({ type: 'category', target: id });

function renderStorefront(site: StorefrontSite, service: StorefrontService = createDemoStorefront(site, 0)) {
  return render(<StorefrontApp site={site} service={service} mode="memory" />);
}

const main = () => within(screen.getByRole('navigation', { name: 'Main' }));
const footer = () => within(screen.getByRole('contentinfo'));
const footerColumn = (title: string) => within(footer().getByRole('heading', { name: title }).parentElement!);

describe('storefront chrome texts', () => {
  it.each([
    ['QMH Tools', 'QT'],
    ['  harbor   goods outlet ', 'HG'],
    ['émile', 'É'],
    ['', ''],
  ])('initials of %j are %j', (name, initials) => {
    expect(storefrontInitials(name)).toBe(initials);
  });

  it.each([
    [0, 'Cart, 0 items'],
    [1, 'Cart, 1 item'],
    [2, 'Cart, 2 items'],
  ])('a cart of %i reads %j', (count, label) => {
    expect(cartButtonLabel(count)).toBe(label);
  });

  it.each([
    [0, null],
    [7, '7'],
    [99, '99'],
    [120, '99+'],
  ])('the badge of %i items reads %j', async (count, badge) => {
    const site = storefrontSiteFixture();
    const cart = { id: 'c', currency: 'USD', lines: [], itemCount: count, subtotal: 0, issues: [], expiresAt: '' } satisfies StorefrontCart;
    const { container } = renderStorefront(site, { ...createDemoStorefront(site, 0), cart: () => Promise.resolve(cart) });
    expect(await screen.findByRole('link', { name: cartButtonLabel(count) })).toBeTruthy();
    expect(container.querySelector('.sf-cart-badge')?.textContent ?? null).toBe(badge);
  });
});

describe('storefront header', () => {
  it('shows the header entries, else the categories, with four skeleton bars while they load', async () => {
    const site = storefrontSiteFixture();
    const { container, unmount } = renderStorefront(site);
    expect(container.querySelectorAll('.sf-nav .sf-skeleton')).toHaveLength(4);
    expect(await main().findByRole('link', { name: 'Power Tools' })).toBeTruthy();
    expect(container.querySelectorAll('.sf-nav .sf-skeleton')).toHaveLength(0);
    unmount();

    renderStorefront(storefrontSiteFixture({ navigation: { header: [{ label: 'Drivers', link: category('cat-power') }, { label: 'Bad', link: { type: 'url', target: 'javascript:alert(1)' } }] } }));
    expect(main().getAllByRole('link').map((link) => link.textContent)).toEqual(['Drivers']);
  });

  it('marks the entry of the category shown and the cart on its page', async () => {
    renderStorefront(storefrontSiteFixture());
    fireEvent.click(await main().findByRole('link', { name: 'Safety' }));
    expect(main().getByRole('link', { name: 'Safety' }).getAttribute('aria-current')).toBe('page');
    expect(main().getByRole('link', { name: 'Automotive' }).getAttribute('aria-current')).toBeNull();
    fireEvent.click(screen.getByRole('link', { name: 'Cart, 0 items' }));
    expect(shownRoute()).toEqual({ name: 'cart' });
    expect(screen.getByRole('link', { name: 'Cart, 0 items' }).getAttribute('aria-current')).toBe('page');
    expect(main().getByRole('link', { name: 'Safety' }).getAttribute('aria-current')).toBeNull();
  });

  it('brands with the logo or the initials, and shows the promotion bar only for the campaign style', () => {
    const { container, unmount } = renderStorefront(storefrontSiteFixture({ name: 'Harbor Goods', theme: { header: 'campaign' } }));
    expect(screen.getByRole('link', { name: 'Harbor Goods home' }).textContent).toBe('HGHarbor Goods');
    expect(screen.getByText('Limited-time offers while stock lasts')).toBeTruthy();
    unmount();
    renderStorefront(storefrontSiteFixture({ logoUrl: 'https://cdn.example.test/logo.png' }));
    expect(screen.getByRole('link', { name: 'Shop home' }).querySelector('img')?.getAttribute('src')).toBe('https://cdn.example.test/logo.png');
    expect(container.querySelector('.sf-promo-bar')).toBeNull();
  });

  it('searches the trimmed words, with the header and the drawer sharing what was typed', () => {
    renderStorefront(storefrontSiteFixture());
    const [header] = screen.getAllByRole('searchbox', { name: 'Search products' });
    fireEvent.change(header, { target: { value: '  laser  ' } });
    fireEvent.submit(header);
    expect(shownRoute()).toEqual({ name: 'search', q: 'laser' });
    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    const drawer = within(screen.getByRole('dialog', { name: 'Menu' }));
    expect((drawer.getByRole('searchbox') as HTMLInputElement).value).toBe('  laser  ');
    fireEvent.change(drawer.getByRole('searchbox'), { target: { value: '   ' } });
    fireEvent.submit(drawer.getByRole('searchbox'));
    expect(shownRoute()).toEqual({ name: 'search', q: '' });
    // A route change closes the drawer.
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('lists the menu, the categories with their counts and the information pages in the drawer', async () => {
    const site = storefrontSiteFixture({
      pages: [
        { id: 'h', title: 'Home', slug: '' },
        { id: 'a', title: 'About us', slug: 'about' },
      ],
      navigation: { header: [{ label: 'Deals', link: { type: 'collection', target: 'under-100' } }] },
      legalPages: { terms: 'Be nice.', privacy: '   ' },
    });
    renderStorefront(site);
    await main().findByRole('link', { name: 'Deals' });
    const open = screen.getByRole('button', { name: 'Open menu' });
    expect(open.getAttribute('aria-expanded')).toBe('false');
    fireEvent.click(open);
    expect(open.getAttribute('aria-expanded')).toBe('true');
    const drawer = screen.getByRole('dialog', { name: 'Menu' });
    const group = (title: string) =>
      within(within(drawer).getByRole('heading', { name: title }).parentElement!)
        .getAllByRole('link')
        .map((link) => link.textContent);
    expect(within(drawer).getAllByRole('heading').map((heading) => heading.textContent)).toEqual(['Menu', 'Categories', 'Information']);
    expect(group('Menu')).toEqual(['Deals']);
    expect(group('Categories')).toContain('Power Tools5');
    expect(group('Information')).toEqual(['About us', 'Terms of service']);
    expect(document.activeElement).toBe(within(drawer).getByRole('button', { name: 'Close menu' }));
  });

  it('closes the drawer with its button and with a press on the backdrop, not inside it', () => {
    const { container } = renderStorefront(storefrontSiteFixture());
    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    fireEvent.click(screen.getByRole('button', { name: 'Close menu' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    fireEvent.pointerDown(screen.getByRole('dialog'));
    expect(screen.getByRole('dialog')).toBeTruthy();
    fireEvent.pointerDown(container.querySelector('.sf-drawer-backdrop')!);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('storefront footer', () => {
  it('shows Shop and Information without footer columns, and contact links', async () => {
    const site = storefrontSiteFixture({
      currency: 'DOP',
      locale: 'es-DO',
      catalogConfig: { categories: ['cat-auto'] },
      contactEmail: 'hi@shop.example',
      contactPhone: '+1 809 555 0142',
      contactAddress: 'Calle 1',
    });
    renderStorefront(site);
    expect(footer().getByText('Prices in DOP · es-DO')).toBeTruthy();
    expect(await footerColumn('Shop').findByRole('link', { name: 'Automotive' })).toBeTruthy();
    expect(footerColumn('Information').getByText('Nothing here yet.')).toBeTruthy();
    expect(footerColumn('Contact').getByRole('link', { name: 'hi@shop.example' }).getAttribute('href')).toBe('mailto:hi@shop.example');
    const phone = footerColumn('Contact').getByRole('link', { name: '+1 809 555 0142' });
    expect(phone.getAttribute('href')).toBe('tel:+18095550142');
    expect(footerColumn('Contact').getByText('Calle 1')).toBeTruthy();
  });

  it('follows the configured columns with Legal, and says where nothing is', () => {
    const site = storefrontSiteFixture({
      navigation: {
        footer: [
          { title: 'Company', items: [{ label: 'Maker', link: { type: 'url', target: 'https://maker.example' } }] },
          { title: 'Broken', items: [{ label: 'No link' }, { label: '', link: category('cat-power') }] },
          { items: [] },
        ],
      },
      legalPages: { terms: 'Be nice.', privacy: 'We keep little.', returns: ' ' },
    });
    renderStorefront(site);
    expect(footer().getAllByRole('heading').map((heading) => heading.textContent)).toEqual(['Company', 'Broken', 'Legal', 'Contact']);
    const maker = footerColumn('Company').getByRole('link', { name: 'Maker' });
    expect([maker.getAttribute('target'), maker.getAttribute('rel')]).toEqual(['_blank', 'noopener noreferrer']);
    expect(footerColumn('Broken').getByText('Nothing here yet.')).toBeTruthy();
    expect(footerColumn('Legal').getAllByRole('link').map((link) => link.getAttribute('href'))).toEqual(['/legal/terms', '/legal/privacy']);
    expect(footerColumn('Contact').getByText('Contact details not published.')).toBeTruthy();
  });

  it('opens a legal page inside the storefront', async () => {
    renderStorefront(storefrontSiteFixture({ legalPages: { 'store-hours': 'Nine to five.' } }));
    await act(async () => fireEvent.click(footerColumn('Information').getByRole('link', { name: 'Store hours' })));
    expect(shownRoute()).toEqual({ name: 'legal', key: 'store-hours' });
  });
});
