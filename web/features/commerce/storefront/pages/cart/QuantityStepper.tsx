import { Minus, Plus } from 'lucide-react';
import type { StorefrontCartLine } from '../../api/StorefrontService';
import { useStorefront } from '../../app/StorefrontContext';

const MAX_LINE_QUANTITY = 999;

export function QuantityStepper({ line }: { line: StorefrontCartLine }) {
  const { cartBusy, setCartQuantity } = useStorefront();
  const unavailable = line.issues.includes('unavailable');
  const ceiling = line.availableQuantity ?? MAX_LINE_QUANTITY;
  return (
    <div className="sf-stepper">
      <button
        type="button"
        aria-label={`Fewer ${line.title}`}
        disabled={cartBusy || unavailable || line.quantity <= 1}
        onClick={() => void setCartQuantity(line.productId, line.quantity - 1)}
      >
        <Minus size={14} aria-hidden="true" />
      </button>
      <output aria-live="polite">{line.quantity}</output>
      <button
        type="button"
        aria-label={`More ${line.title}`}
        disabled={cartBusy || unavailable || line.quantity >= ceiling}
        onClick={() => void setCartQuantity(line.productId, line.quantity + 1)}
      >
        <Plus size={14} aria-hidden="true" />
      </button>
    </div>
  );
}
