import { roundWireCents } from '../../../core/money/roundWireCents';

interface PricedLine {
  quantity: number;
  unitPrice: number;
}

export interface InvoiceLineAmounts {
  lineSubtotals: number[];
  subtotal: number;
  tax: number;
  total: number;
}

const cents = (value: number) => Math.round(roundWireCents(value) * 100);

/**
 * An invoice's amounts from its lines as the service computes them: each line at its unit price in
 * cents, each line's tax at the rate rounded on its own, then summed with the extra costs.
 */
export function invoiceLineAmounts(lines: readonly PricedLine[], taxRatePercent: number, extraCosts: number): InvoiceLineAmounts {
  const lineCents = lines.map((line) => cents(line.unitPrice) * line.quantity);
  const subtotalCents = lineCents.reduce((sum, each) => sum + each, 0);
  const taxCents = lines.reduce((sum, line) => sum + cents((roundWireCents(line.unitPrice * line.quantity) * taxRatePercent) / 100), 0);
  return {
    lineSubtotals: lineCents.map((each) => each / 100),
    subtotal: subtotalCents / 100,
    tax: taxCents / 100,
    total: (subtotalCents + taxCents + cents(extraCosts)) / 100,
  };
}
