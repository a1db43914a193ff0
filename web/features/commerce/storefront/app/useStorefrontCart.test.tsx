import { act, renderHook, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { StorefrontCart, StorefrontService } from '../api/StorefrontService';
import { createDemoStorefront } from '../demo/createDemoStorefront';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';
import { useStorefrontCart } from './useStorefrontCart';

const SITE = storefrontSiteFixture();

describe('storefront cart state', () => {
  it('replaces the cart with each answer and keeps it when a change fails', async () => {
    const service = createDemoStorefront(SITE, 0);
    const { result } = renderHook(() => useStorefrontCart(service));
    expect(await act(() => result.current.addToCart('QMH-1042', 2))).toBe(true);
    expect(result.current.cart?.itemCount).toBe(2);
    expect(await act(() => result.current.setCartQuantity('QMH-0000', 1))).toBe(false);
    expect(result.current).toMatchObject({ cartError: 'This product is not in the cart.', cartBusy: false });
    expect(result.current.cart?.itemCount).toBe(2);
    await act(() => result.current.addToCart('QMH-1042'));
    expect(result.current.cartError).toBeNull();
  });

  it.each([
    ['an error without message', new Error('')],
    ['a thrown text', 'nope'],
  ])('words %s in its own words', async (_, failure) => {
    const service = { ...createDemoStorefront(SITE, 0), addToCart: () => Promise.reject(failure) } as StorefrontService;
    const { result } = renderHook(() => useStorefrontCart(service));
    await act(() => result.current.addToCart('QMH-1042'));
    expect(result.current.cartError).toBe('Something went wrong with your cart.');
  });

  it('ignores a failed first read', async () => {
    const service = { ...createDemoStorefront(SITE, 0), cart: () => Promise.reject(new Error('down')) } as StorefrontService;
    const { result } = renderHook(() => useStorefrontCart(service));
    await waitFor(() => expect(result.current.cartBusy).toBe(false));
    expect(result.current).toMatchObject({ cart: null, cartError: null });
  });

  it('drops a change answered after the storefront moved to another service', async () => {
    const first = createDemoStorefront(SITE, 0);
    let answer: (cart: StorefrontCart) => void = () => undefined;
    const slow = { ...first, addToCart: () => new Promise<StorefrontCart>((resolve) => (answer = resolve)) } as StorefrontService;
    const { result, rerender } = renderHook(({ service }) => useStorefrontCart(service), { initialProps: { service: slow } });
    let change: Promise<boolean> | undefined;
    act(() => void (change = result.current.addToCart('QMH-1042')));
    rerender({ service: createDemoStorefront(SITE, 0) });
    await act(async () => answer(await first.addToCart('QMH-1042', 5)));
    expect(await change).toBe(true);
    expect(result.current.cart).toBeNull();
  });
});
