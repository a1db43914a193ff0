import type { ReactNode } from 'react';
import { FOCUS_RING, PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import type { ClassicMoveForm } from './classicMoveChecks';
import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';
import { TransitPanel } from './TransitPanel';

interface ClassicMoveCardProps<Form extends ClassicMoveForm> {
  title: string;
  hint: string;
  form: Form;
  onChange: (form: Form) => void;
  moving: boolean;
  onMove: () => void;
  /** The location selects, between the product id and the quantity. */
  children: ReactNode;
}

/** One of the two move forms: product id, its location selects, quantity and the move button. */
export function ClassicMoveCard<Form extends ClassicMoveForm>({ title, hint, form, onChange, moving, onMove, children }: ClassicMoveCardProps<Form>) {
  return (
    <TransitPanel title={title} hint={hint}>
      {/* The page's own checks speak, and a typed 2.7 moves 2 rather than being held back by the step. */}
      <form
        noValidate
        className="flex flex-col gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          onMove();
        }}
      >
        <label className={FIELD_LABEL}>
          Product ID
          <input className={FIELD} placeholder="Example: prod_123" value={form.productId} onChange={(event) => onChange({ ...form, productId: event.target.value })} />
        </label>
        {children}
        <label className={FIELD_LABEL}>
          Quantity
          <input className={FIELD} type="number" min={1} step={1} value={form.quantity} onChange={(event) => onChange({ ...form, quantity: event.target.value })} />
        </label>
        <button type="submit" className={`${PRIMARY_BUTTON} ${FOCUS_RING} self-start`} disabled={moving}>
          {moving ? 'Moving...' : title}
        </button>
      </form>
    </TransitPanel>
  );
}
