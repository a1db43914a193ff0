import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { StorefrontCart, StorefrontService } from '../api/StorefrontService';

const CART_FAILURE = 'Something went wrong with your cart.';

export interface StorefrontCartState {
  cart: StorefrontCart | null;
  cartBusy: boolean;
  cartError: string | null;
  /** Each change resolves to whether it went through; a failure is held in `cartError`, never thrown. */
  addToCart(productId: string, quantity?: number): Promise<boolean>;
  setCartQuantity(productId: string, quantity: number): Promise<boolean>;
  removeFromCart(productId: string): Promise<boolean>;
  clearCart(): Promise<boolean>;
}

/** The shopper's cart of one service: read once, then replaced by every change's answer. */
export function useStorefrontCart(service: StorefrontService): StorefrontCartState {
  const [cart, setCart] = useState<StorefrontCart | null>(null);
  const [cartBusy, setCartBusy] = useState(false);
  const [cartError, setCartError] = useState<string | null>(null);
  const shownService = useRef(service);

  useEffect(() => {
    let current = true;
    shownService.current = service;
    setCart(null);
    // A failed first read leaves no cart; the first change makes one.
    service.cart().then(
      (read) => current && setCart(read),
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [service]);

  const change = useCallback(async (from: StorefrontService, run: (on: StorefrontService) => Promise<StorefrontCart>) => {
    setCartBusy(true);
    setCartError(null);
    try {
      const answer = await run(from);
      // A change answered after the storefront moved to another service would show that other cart.
      if (shownService.current === from) setCart(answer);
      return true;
    } catch (failure) {
      setCartError(failure instanceof Error && failure.message ? failure.message : CART_FAILURE);
      return false;
    } finally {
      setCartBusy(false);
    }
  }, []);

  const addToCart = useCallback((id: string, quantity = 1) => change(service, (on) => on.addToCart(id, quantity)), [change, service]);
  const setCartQuantity = useCallback((id: string, quantity: number) => change(service, (on) => on.setCartQuantity(id, quantity)), [change, service]);
  const removeFromCart = useCallback((id: string) => change(service, (on) => on.removeFromCart(id)), [change, service]);
  const clearCart = useCallback(() => change(service, (on) => on.clearCart()), [change, service]);
  return useMemo(
    () => ({ cart, cartBusy, cartError, addToCart, setCartQuantity, removeFromCart, clearCart }),
    [cart, cartBusy, cartError, addToCart, setCartQuantity, removeFromCart, clearCart],
  );
}
