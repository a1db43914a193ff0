import { centsText } from './centsText';
import { invoiceLineToWire } from './invoiceLineToWire';
import type { InvoiceUpdate } from './InvoiceUpdate';
import { taxRateFraction } from './taxRateFraction';

const textOrNull = (text: string | undefined) => (text === undefined ? undefined : text || null);

/** The PUT body of a change: undefined fields drop out of the JSON, the optional groups only when given. */
export function invoiceUpdateToWire(update: InvoiceUpdate): Record<string, unknown> {
  const body: Record<string, unknown> = {
    snapshot_customer_name: update.customerName,
    snapshot_customer_email: update.customerEmail,
    snapshot_customer_phone: update.customerPhone,
    snapshot_customer_address: update.customerAddress,
    due_date: update.dueDate,
    payment_terms: textOrNull(update.paymentTerms),
    notes: textOrNull(update.notes),
    representative_id: update.representativeId,
  };
  if ('customerId' in update) body.customer_id = update.customerId ?? null;
  if (update.invoiceDate) body.invoice_date = update.invoiceDate;
  if (update.extraCosts !== undefined) body.delivery_fee = centsText(update.extraCosts);
  if (update.taxRate !== undefined) body.fallback_tax_rate = taxRateFraction(update.taxRate);
  if (update.lines) {
    const rate = update.taxRate ?? 0;
    body.line_items = update.lines.map((line) => invoiceLineToWire(line, line.unitPrice * line.quantity, rate));
  }
  if (update.rowVersion !== undefined) body.row_version = update.rowVersion;
  return body;
}
