import { useStorefront } from '../../app/StorefrontContext';
import { attentionText, isBlockedLine } from './cartLineNotice';

export function CartSummary() {
  const { cart, cartBusy, clearCart, formatPrice } = useStorefront();
  const lines = cart?.lines ?? [];
  const blocked = lines.filter(isBlockedLine).length;
  return (
    <aside className="sf-cart-summary" aria-labelledby="sf-cart-summary-title">
      <h2 id="sf-cart-summary-title">Summary</h2>
      <div className="sf-cart-subtotal">
        <span>Subtotal</span>
        <strong>{formatPrice(cart?.subtotal ?? 0)}</strong>
      </div>
      <p className="sf-cart-summary-note">Taxes and delivery are calculated at checkout.</p>
      {blocked > 0 && <p className="sf-cart-attention">{attentionText(blocked)}</p>}
      <span className="sf-checkout-wrap" title="Checkout is coming soon">
        <button type="button" className="sf-button sf-checkout" disabled>
          Checkout
        </button>
      </span>
      <button type="button" className="sf-text-button" disabled={cartBusy || lines.length === 0} onClick={() => void clearCart()}>
        Empty cart
      </button>
    </aside>
  );
}
