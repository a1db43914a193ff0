import { ShoppingCart } from 'lucide-react';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';

const BADGE_MAX = 99;

export const cartButtonLabel = (count: number) => `Cart, ${count} ${count === 1 ? 'item' : 'items'}`;

/** The link to the cart with the number of items it holds. */
export function CartButton({ count }: { count: number }) {
  const { router } = useStorefront();
  return (
    <StorefrontLink
      to={{ name: 'cart' }}
      className="sf-cart-button"
      aria-label={cartButtonLabel(count)}
      aria-current={router.route.name === 'cart' ? 'page' : undefined}
    >
      <ShoppingCart aria-hidden size={20} />
      {count > 0 && <span className="sf-cart-badge">{count > BADGE_MAX ? `${BADGE_MAX}+` : count}</span>}
    </StorefrontLink>
  );
}
