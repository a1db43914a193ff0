import { Check, ShoppingCart } from 'lucide-react';
import { type MouseEvent, useEffect, useRef, useState } from 'react';
import type { Availability } from '../../model/catalog';
import { useStorefront } from '../app/StorefrontContext';

const CONFIRMATION_MS = 1800;

interface AddToCartButtonProps {
  product: { id: string; availability: Availability };
  quantity?: number;
  size?: 'md' | 'sm';
}

export function AddToCartButton({ product, quantity = 1, size = 'md' }: AddToCartButtonProps) {
  const { addToCart, cartBusy } = useStorefront();
  const [added, setAdded] = useState(false);
  const mounted = useRef(true);
  const soldOut = product.availability === 'out_of_stock';

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (!added) return undefined;
    const timer = window.setTimeout(() => setAdded(false), CONFIRMATION_MS);
    return () => window.clearTimeout(timer);
  }, [added]);

  const add = async (event: MouseEvent) => {
    // The button sits inside a card that links to the product.
    event.preventDefault();
    event.stopPropagation();
    setAdded(false);
    // A failed change is shown as the cart's error, never confirmed here.
    if ((await addToCart(product.id, quantity)) && mounted.current) setAdded(true);
  };

  const label = soldOut ? 'Out of stock' : added ? 'Added' : 'Add to cart';
  return (
    <button type="button" className={`sf-button sf-add-to-cart sf-button-${size}`} disabled={soldOut || cartBusy} onClick={add}>
      {added ? <Check size={16} aria-hidden="true" /> : <ShoppingCart size={16} aria-hidden="true" />}
      {label}
    </button>
  );
}
