import { act, fireEvent, render, renderHook, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import type { StorefrontRoute } from '../model/routes';
import type { StorefrontSite } from '../model/StorefrontSite';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';
import { StorefrontApp, type StorefrontAppProps } from './StorefrontApp';
import { useStorefront } from './StorefrontContext';

// The page shown is the pages' business; here a probe names the route and offers links and a cart change.
vi.mock('../pages/routePage', async () => {
  const { useStorefront } = await import('./StorefrontContext');
  const { StorefrontLink } = await import('./StorefrontLink');
  return {
    StorefrontRoutePage: function Probe({ route }: { route: StorefrontRoute }) {
      const { addToCart } = useStorefront();
      return (
        <div>
          <output data-testid="route">{JSON.stringify(route)}</output>
          <StorefrontLink to={{ name: 'home' }}>Probe home</StorefrontLink>
          <StorefrontLink to={{ name: 'category', id: 'cat-power' }}>Probe category</StorefrontLink>
          <button type="button" onClick={() => void addToCart('QMH-1042', 2)}>
            Probe add
          </button>
        </div>
      );
    },
  };
});

const shownRoute = () => JSON.parse(screen.getByTestId('route').textContent!) as StorefrontRoute;

function renderApp(props: Partial<StorefrontAppProps> = {}, site: StorefrontSite = storefrontSiteFixture()) {
  const service = createDemoStorefront(site, 0);
  const all = { site, service, mode: 'memory' as const, ...props };
  const view = render(<StorefrontApp {...all} />);
  return { ...view, service, rerenderWith: (more: Partial<StorefrontAppProps>) => view.rerender(<StorefrontApp {...all} {...more} />) };
}

afterEach(() => {
  window.history.replaceState(null, '', '/');
  document.title = '';
  document.head.querySelectorAll('link[rel~="icon"]').forEach((icon) => icon.remove());
});

describe('storefront app', () => {
  it('refuses a view outside the app', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => renderHook(() => useStorefront())).toThrow('useStorefront must be used inside StorefrontApp');
  });

  it('lays the root out from the site: preset, header style, theme variables and page language', () => {
    const site = storefrontSiteFixture({ locale: 'es-DO', theme: { preset: 'flash' } });
    const { container } = renderApp({ embedded: true }, site);
    const root = container.firstElementChild as HTMLElement;
    expect([...root.classList]).toEqual(['sf-root', 'sf-preset-flash', 'sf-header-campaign', 'sf-embedded']);
    expect(root.getAttribute('lang')).toBe('es');
    expect(root.style.getPropertyValue('--sf-primary-strong')).toBe('#b17000');
    expect(root.querySelector('main#sf-main.sf-main')).not.toBeNull();
  });

  it('goes to the preview route, and back to it when the key changes', async () => {
    const product = { name: 'product', id: 'QMH-1042' } as const;
    const { rerenderWith } = renderApp({ previewRoute: product, previewRouteKey: 1 });
    expect(shownRoute()).toEqual(product);
    fireEvent.click(screen.getByRole('link', { name: 'Probe home' }));
    expect(shownRoute()).toEqual({ name: 'home' });
    // The same route built afresh is no change.
    rerenderWith({ previewRoute: { ...product }, previewRouteKey: 1 });
    expect(shownRoute()).toEqual({ name: 'home' });
    rerenderWith({ previewRoute: { ...product }, previewRouteKey: 2 });
    expect(shownRoute()).toEqual(product);
    rerenderWith({ previewRoute: { name: 'cart' }, previewRouteKey: 2 });
    expect(shownRoute()).toEqual({ name: 'cart' });
  });

  it('in memory mode follows links without touching the address, the title or the favicon', () => {
    window.history.replaceState(null, '', '/elsewhere');
    const site = storefrontSiteFixture({ theme: { favicon_url: 'https://cdn.example.test/icon.png' } });
    renderApp({ basePath: '/shop' }, site);
    const link = screen.getByRole('link', { name: 'Probe category' });
    expect(link.getAttribute('href')).toBe('/shop/c/cat-power');
    fireEvent.click(link);
    expect(shownRoute()).toEqual({ name: 'category', id: 'cat-power' });
    expect(window.location.pathname).toBe('/elsewhere');
    expect(document.title).toBe('');
    expect(document.head.querySelector('link[rel~="icon"]')).toBeNull();
  });

  it('in url mode names the document after the shop and points the first icon link at the favicon', () => {
    window.history.replaceState(null, '', '/shop/c/cat-power');
    const existing = Object.assign(document.createElement('link'), { rel: 'icon', href: 'https://old.example.test/a.ico' });
    document.head.appendChild(existing);
    const site = storefrontSiteFixture({ name: 'Harbor Tools', theme: { favicon_url: ' https://cdn.example.test/icon.png ' } });
    renderApp({ mode: 'url', basePath: '/shop' }, site);
    expect(shownRoute()).toEqual({ name: 'category', id: 'cat-power' });
    expect(document.title).toBe('Harbor Tools');
    expect(document.head.querySelectorAll('link[rel~="icon"]')).toHaveLength(1);
    expect(existing.href).toBe('https://cdn.example.test/icon.png');
  });

  it('in url mode pushes a plain click and leaves a modified one to the browser', () => {
    window.history.replaceState(null, '', '/shop');
    renderApp({ mode: 'url', basePath: '/shop' });
    const link = screen.getByRole('link', { name: 'Probe category' });
    // Seen after the storefront's handler, then stopped: jsdom cannot open another document.
    let leftToBrowser = false;
    const browser = (event: MouseEvent) => {
      leftToBrowser = !event.defaultPrevented;
      event.preventDefault();
    };
    window.addEventListener('click', browser);
    fireEvent.click(link, { ctrlKey: true });
    window.removeEventListener('click', browser);
    expect(leftToBrowser).toBe(true);
    expect(shownRoute()).toEqual({ name: 'home' });
    fireEvent.click(link);
    expect(window.location.pathname).toBe('/shop/c/cat-power');
    expect(shownRoute()).toEqual({ name: 'category', id: 'cat-power' });
  });

  it('reads the categories once per service and shows the cart each change answers', async () => {
    const site = storefrontSiteFixture();
    const service = createDemoStorefront(site, 0);
    const categories = vi.spyOn(service, 'categories');
    const { rerender } = render(<StorefrontApp site={site} service={service} mode="memory" />);
    const main = () => within(screen.getByRole('navigation', { name: 'Main' }));
    expect(await main().findByRole('link', { name: 'Power Tools' })).toBeTruthy();
    rerender(<StorefrontApp site={{ ...site, name: 'Renamed' }} service={service} mode="memory" />);
    expect(screen.getByRole('link', { name: 'Renamed home' })).toBeTruthy();
    expect(categories).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('link', { name: 'Cart, 0 items' })).toBeTruthy();
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Probe add' })));
    expect(await screen.findByRole('link', { name: 'Cart, 2 items' })).toBeTruthy();
  });
});
