import { ShoppingCart } from 'lucide-react';
import { useStorefront } from '../../app/StorefrontContext';
import { StorefrontLink } from '../../app/StorefrontLink';
import { Breadcrumbs } from '../../views/Breadcrumbs';
import { EmptyState } from '../../views/EmptyState';
import { CartLineView } from './CartLineView';
import { CartSummary } from './CartSummary';

export function StorefrontCartPage() {
  const { cart, cartError } = useStorefront();
  const lines = cart?.lines ?? [];
  return (
    <div className="sf-container sf-page sf-cart-page">
      <Breadcrumbs items={[{ label: 'Home', to: { name: 'home' } }, { label: 'Cart' }]} />
      <h1 className="sf-page-title">Your cart</h1>
      {cartError && (
        <p className="sf-cart-error" role="alert">
          {cartError}
        </p>
      )}
      <div className="sf-cart-layout">
        {lines.length === 0 ? (
          <EmptyState
            icon={<ShoppingCart size={28} />}
            title="Your cart is empty"
            text="Browse the catalog and add what you need; your cart is kept for next time."
            action={
              <StorefrontLink to={{ name: 'search', q: '' }} className="sf-button">
                Shop all products
              </StorefrontLink>
            }
          />
        ) : (
          <ul className="sf-cart-lines">
            {lines.map((line) => (
              <CartLineView key={line.productId} line={line} />
            ))}
          </ul>
        )}
        <CartSummary />
      </div>
    </div>
  );
}
