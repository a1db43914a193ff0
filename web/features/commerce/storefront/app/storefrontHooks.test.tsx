import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { resolveStorefrontTheme } from '../model/theme';
import { useAsyncData } from './useAsyncData';
import { useStorefrontRouter } from './useStorefrontRouter';
import { THEME_FONTS_LINK_ID, useThemeFonts } from './useThemeFonts';

afterEach(() => {
  window.history.replaceState(null, '', '/');
  document.getElementById(THEME_FONTS_LINK_ID)?.remove();
});

describe('storefront router', () => {
  it.each([
    ['/shop', '', { name: 'home' }],
    ['/shop/c/cat-power', '', { name: 'category', id: 'cat-power' }],
    ['/shop/about', '', { name: 'page', slug: 'about' }],
    ['/shop/About', '', { name: 'notFound' }],
    ['/shop/home', '', { name: 'notFound' }],
    ['/shop/search', '?q=saw', { name: 'search', q: 'saw' }],
    ['/shop/c/%E0%A4%A', '', { name: 'notFound' }],
  ])('url mode reads %s%s', (path, query, route) => {
    window.history.replaceState(null, '', path + query);
    expect(renderHook(() => useStorefrontRouter('url', '/shop')).result.current.route).toEqual(route);
  });

  it('url mode writes the address and follows back and forward', async () => {
    window.history.replaceState(null, '', '/shop');
    const { result } = renderHook(() => useStorefrontRouter('url', '/shop'));
    act(() => result.current.navigate({ name: 'category', id: 'a/b' }));
    expect(window.location.pathname).toBe('/shop/c/a%2Fb');
    act(() => result.current.navigate({ name: 'cart' }, { replace: true }));
    expect(window.location.pathname).toBe('/shop/cart');
    act(() => window.history.back());
    await waitFor(() => expect(result.current.route).toEqual({ name: 'home' }));
  });

  it('memory mode never touches the address but its links carry the base path', () => {
    window.history.replaceState(null, '', '/elsewhere');
    const { result } = renderHook(() => useStorefrontRouter('memory', '/shop'));
    expect(result.current.route).toEqual({ name: 'home' });
    act(() => result.current.navigate({ name: 'product', id: 'QMH-1042' }));
    expect(result.current.route).toEqual({ name: 'product', id: 'QMH-1042' });
    expect(window.location.pathname).toBe('/elsewhere');
    expect(result.current.href({ name: 'search', q: 'drill' })).toBe('/shop/search?q=drill');
  });
});

describe('storefront loader', () => {
  it('keeps the data while reloading and drops a late answer', async () => {
    const answers = new Map<string, (value: string) => void>();
    const load = (key: string) => new Promise<string>((resolve) => answers.set(key, resolve));
    const { result, rerender } = renderHook(({ key }) => useAsyncData(() => load(key), [key]), { initialProps: { key: 'a' } });
    expect(result.current).toEqual({ data: undefined, loading: true, error: undefined });
    act(() => answers.get('a')!('first'));
    await waitFor(() => expect(result.current).toEqual({ data: 'first', loading: false, error: undefined }));
    rerender({ key: 'b' });
    expect(result.current).toEqual({ data: 'first', loading: true, error: undefined });
    rerender({ key: 'c' });
    act(() => answers.get('b')!('stale'));
    act(() => answers.get('c')!('third'));
    await waitFor(() => expect(result.current.data).toBe('third'));
  });

  it('turns a thrown text into an error', async () => {
    const { result } = renderHook(() => useAsyncData(() => Promise.reject('no luck'), []));
    await waitFor(() => expect(result.current.error?.message).toBe('no luck'));
    expect(result.current.data).toBeUndefined();
  });
});

describe('theme fonts', () => {
  const links = () => document.head.querySelectorAll(`#${THEME_FONTS_LINK_ID}`);

  it('keeps one stylesheet link in step with the theme', () => {
    const { rerender } = renderHook(({ preset }) => useThemeFonts(resolveStorefrontTheme({ preset })), { initialProps: { preset: 'boutique' } });
    expect(links()).toHaveLength(1);
    expect(links()[0].getAttribute('href')).toContain('family=Playfair+Display');
    rerender({ preset: 'flash' });
    expect(links()).toHaveLength(1);
    expect(links()[0].getAttribute('href')).toContain('family=Poppins');
    rerender({ preset: 'classic' });
    expect(links()).toHaveLength(0);
  });
});
