import { ShoppingCart, TriangleAlert, X } from 'lucide-react';
import type { StorefrontCartLine } from '../../api/StorefrontService';
import { useStorefront } from '../../app/StorefrontContext';
import { StorefrontLink } from '../../app/StorefrontLink';
import { StorefrontImage } from '../../views/StorefrontImage';
import { cartLineNotice, isBlockedLine } from './cartLineNotice';
import { QuantityStepper } from './QuantityStepper';

export function CartLineView({ line }: { line: StorefrontCartLine }) {
  const { cartBusy, formatPrice, removeFromCart } = useStorefront();
  const notice = cartLineNotice(line, formatPrice);
  const blocked = isBlockedLine(line);
  return (
    <li className={`sf-cart-line${blocked ? ' sf-cart-line-blocked' : ''}`} aria-label={line.title}>
      <span className="sf-cart-line-media">
        {line.imageUrl ? <StorefrontImage url={line.imageUrl} alt="" width={240} sizes="120px" /> : <ShoppingCart size={28} aria-hidden="true" />}
      </span>
      <div className="sf-cart-line-body">
        <div className="sf-cart-line-head">
          {line.sku ? (
            <StorefrontLink to={{ name: 'product', id: line.productId }} className="sf-cart-line-title">
              {line.title}
            </StorefrontLink>
          ) : (
            <span className="sf-cart-line-title">{line.title}</span>
          )}
          <button type="button" className="sf-cart-remove" aria-label={`Remove ${line.title}`} disabled={cartBusy} onClick={() => void removeFromCart(line.productId)}>
            <X size={16} aria-hidden="true" />
          </button>
        </div>
        {line.sku && <p className="sf-cart-line-sku">SKU {line.sku}</p>}
        {notice && (
          <p className={`sf-cart-notice${blocked ? ' sf-cart-notice-blocking' : ''}`}>
            <TriangleAlert size={14} aria-hidden="true" />
            {blocked ? <strong>{notice}</strong> : notice}
          </p>
        )}
        <div className="sf-cart-line-foot">
          <QuantityStepper line={line} />
          <div className="sf-cart-line-total">
            <strong>{formatPrice(line.lineTotal)}</strong>
            {line.quantity > 1 && <small>{formatPrice(line.unitPrice)} each</small>}
          </div>
        </div>
      </div>
    </li>
  );
}
