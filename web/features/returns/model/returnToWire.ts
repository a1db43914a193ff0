import { roundWireCents } from '../../../core/money/roundWireCents';
import type { NewReturnInput } from './NewReturnInput';
import { RETURN_NOTE_LABELS as LABEL } from './returnNoteLabels';

const orNull = <T,>(value: T | undefined): T | null => (value === undefined ? null : value);
const emptyAsNull = (text: string): string | null => (text === '' ? null : text);

/** The labelled block first, then the user's own notes; readers take labels only from that block. */
function notesText(input: NewReturnInput): string {
  const lines = [`${LABEL.reason}${input.reason}`, `${LABEL.resolution}${input.resolution}`];
  if (input.resolution === 'Refund') {
    const amount = roundWireCents(input.refundAmount ?? input.unitPrice * input.returnedQuantity);
    lines.push(`${LABEL.refundMethod}${input.refundMethod ?? 'Original payment method'}`, `${LABEL.refundAmount}${String(amount)}`);
  }
  const free = input.notes.trim();
  if (free !== '') lines.push(free);
  return lines.join('\n');
}

/** The POST body of a new return; every key is always present. */
export function returnToWire(input: NewReturnInput): Record<string, unknown> {
  const replacementPrice = input.replacementUnitPrice;
  return {
    invoice_id: input.invoiceId,
    tenant_inventory_id: input.productId,
    action_type: input.resolution === 'Exchange' ? 'exchange' : 'return',
    snapshot_invoice_number: input.invoiceNumber,
    snapshot_invoice_date: input.invoiceDate,
    snapshot_customer_name: input.customerName,
    snapshot_customer_email: emptyAsNull(input.customerEmail),
    snapshot_customer_phone: emptyAsNull(input.customerPhone),
    snapshot_product_name: input.productName,
    snapshot_unit_price: roundWireCents(input.unitPrice),
    purchased_quantity: input.purchasedQuantity,
    returned_quantity: input.returnedQuantity,
    replacement_product_id: orNull(input.replacementProductId),
    replacement_quantity: orNull(input.replacementQuantity),
    replacement_unit_price: replacementPrice === undefined ? null : roundWireCents(replacementPrice),
    notes: notesText(input),
  };
}
