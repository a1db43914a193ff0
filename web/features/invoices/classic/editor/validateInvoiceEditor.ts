import { isEmailShape } from '../model/isEmailShape';
import type { EditorState } from './EditorState';
import type { InvoiceEditorTotals } from './InvoiceEditorTotals';
import { parseTyped } from './parseTyped';

export type EditorErrors = Record<string, string>;

const isBlank = (value: unknown) => value === '' || value === null || value === undefined;

function lineErrors(state: EditorState, errors: EditorErrors): void {
  state.lineItems.forEach((line, index) => {
    const key = `lineItem${index}`;
    const quantity = parseTyped(line.quantity);
    if (!line.product_name.trim()) errors[`${key}_name`] = 'Product name is required';
    if (!(quantity > 0)) errors[`${key}_quantity`] = 'Quantity must be positive';
    else if (line.available !== undefined && !(line.available > 0)) {
      errors[`${key}_quantity`] = `${line.product_name || 'This product'} is out of stock`;
    } else if (line.available !== undefined && quantity > line.available) {
      errors[`${key}_quantity`] = `Only ${line.available} available`;
    }
    if (!(parseTyped(line.unit_price) > 0)) errors[`${key}_price`] = 'Unit price must be positive';
    if (state.showMsrp && !isBlank(line.msrp)) {
      const msrp = Number(line.msrp);
      if (!Number.isFinite(msrp) || !(msrp > 0)) errors[`${key}_msrp`] = 'MSRP must be positive';
    }
  });
}

// The down-payment rules come after the term rule, so their message wins when both fail.
function planError(state: EditorState, total: number): string | undefined {
  if (!state.planOn) return undefined;
  const term = Math.round(state.termMonths);
  let message: string | undefined;
  if (!(term >= 1 && term <= 24)) message = 'Term must be between 1 and 24 months';
  const down = state.downPayment.trim() === '' ? 0 : Number(state.downPayment);
  if (Number.isNaN(down)) message = 'Down payment must be a valid number';
  else if (down < 0) message = 'Down payment cannot be negative';
  else if (down > total) message = 'Down payment cannot exceed invoice total';
  return message;
}

/** Every rule runs; a key keeps the last message that applied to it. */
export function validateInvoiceEditor(state: EditorState, totals: InvoiceEditorTotals): EditorErrors {
  const errors: EditorErrors = {};
  if (!state.customerName.trim()) errors.customerName = 'Customer name is required';
  if (!state.customerEmail.trim()) errors.customerEmail = 'Customer email is required';
  else if (!isEmailShape(state.customerEmail)) errors.customerEmail = 'Invalid email format';
  if (state.dueDate < state.invoiceDate) errors.dueDate = 'Due date must be after invoice date';
  lineErrors(state, errors);
  const discount = parseTyped(state.discountValue);
  if (state.discountType === 'percentage' && discount > 100) errors.discount = 'Percentage discount cannot exceed 100%';
  if (state.discountType === 'fixed' && discount > totals.subtotal) errors.discount = 'Fixed discount cannot exceed subtotal';
  const plan = planError(state, totals.total);
  if (plan) errors.paymentPlan = plan;
  return errors;
}
