import type { ClassicInvoiceLine } from '../model/InvoiceRecord';
import type { EditorState } from './EditorState';
import type { InvoiceEditorTotals } from './InvoiceEditorTotals';
import { parseTyped } from './parseTyped';

type TotalsInput = Pick<
  EditorState,
  'lineItems' | 'showMsrp' | 'taxRate' | 'deliveryFee' | 'installationFee' | 'discountType' | 'discountValue'
>;

/** The editor's preview of the amounts, summed in whole cents; fees are taxed, the discount comes off first. */
export function computeInvoiceTotals(input: TotalsInput): InvoiceEditorTotals {
  const lineItems: ClassicInvoiceLine[] = input.lineItems.map((line) => {
    const quantity = parseTyped(line.quantity);
    const unitPrice = parseTyped(line.unit_price);
    const hasMsrp = input.showMsrp && line.msrp !== '' && line.msrp !== null && line.msrp !== undefined;
    return {
      ...line,
      serial_numbers: line.serial_numbers ?? [],
      quantity,
      unit_price: unitPrice,
      msrp: hasMsrp ? Math.round(parseTyped(line.msrp) * 100) / 100 : null,
      subtotal: (Math.round(quantity * 100) * Math.round(unitPrice * 100)) / 10_000,
    };
  });
  const subtotalCents = lineItems.reduce((sum, line) => sum + Math.round(line.subtotal * 100), 0);
  const discountValue = parseTyped(input.discountValue);
  const discountAmount =
    discountValue <= 0
      ? 0
      : input.discountType === 'percentage'
        ? Math.round((subtotalCents * discountValue) / 100) / 100
        : discountValue;
  const deliveryFee = parseTyped(input.deliveryFee);
  const installationFee = parseTyped(input.installationFee);
  const base = Math.max(
    0,
    subtotalCents - Math.round(discountAmount * 100) + Math.round(deliveryFee * 100) + Math.round(installationFee * 100),
  );
  const taxCents = Math.round(base * input.taxRate);
  return {
    lineItems,
    subtotal: subtotalCents / 100,
    deliveryFee,
    installationFee,
    tax: taxCents / 100,
    discountAmount,
    total: (base + taxCents) / 100,
  };
}
