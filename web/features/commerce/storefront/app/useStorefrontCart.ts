import { useCallback, useEffect, useMemo, useState } from 'react';
import type { StorefrontCart, StorefrontService } from '../api/StorefrontService';

const CART_FAILURE = 'Something went wrong with your cart.';

export interface StorefrontCartState {
  cart: StorefrontCart | null;
  cartBusy: boolean;
  cartError: string | null;
  addToCart(productId: string, quantity?: number): Promise<void>;
  setCartQuantity(productId: string, quantity: number): Promise<void>;
  removeFromCart(productId: string): Promise<void>;
  clearCart(): Promise<void>;
}

/** The shopper's cart of one service: read once, then replaced by every change's answer. */
export function useStorefrontCart(service: StorefrontService): StorefrontCartState {
  const [cart, setCart] = useState<StorefrontCart | null>(null);
  const [cartBusy, setCartBusy] = useState(false);
  const [cartError, setCartError] = useState<string | null>(null);

  useEffect(() => {
    let current = true;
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

  const change = useCallback(async (run: () => Promise<StorefrontCart>) => {
    setCartBusy(true);
    setCartError(null);
    try {
      setCart(await run());
    } catch (failure) {
      setCartError(failure instanceof Error && failure.message ? failure.message : CART_FAILURE);
    } finally {
      setCartBusy(false);
    }
  }, []);

  const addToCart = useCallback((id: string, quantity = 1) => change(() => service.addToCart(id, quantity)), [change, service]);
  const setCartQuantity = useCallback((id: string, quantity: number) => change(() => service.setCartQuantity(id, quantity)), [change, service]);
  const removeFromCart = useCallback((id: string) => change(() => service.removeFromCart(id)), [change, service]);
  const clearCart = useCallback(() => change(() => service.clearCart()), [change, service]);
  return useMemo(
    () => ({ cart, cartBusy, cartError, addToCart, setCartQuantity, removeFromCart, clearCart }),
    [cart, cartBusy, cartError, addToCart, setCartQuantity, removeFromCart, clearCart],
  );
}
