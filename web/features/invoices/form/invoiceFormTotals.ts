import { isFilledLine, type InvoiceFormLine } from './InvoiceFormLine';

export interface InvoiceFormTotals {
  subtotal: number;
  tax: number;
  total: number;
}

/**
 * Unrounded. Only filled rows count, so a price typed on a row without a product is not shown in a
 * total that would not be saved. One rate taxes every row; the extra costs are not taxed.
 */
export function invoiceFormTotals(lines: readonly InvoiceFormLine[], taxRate: number, extraCosts: number): InvoiceFormTotals {
  const subtotal = lines.filter(isFilledLine).reduce((sum, line) => sum + line.unitPrice * line.quantity, 0);
  const tax = (subtotal * taxRate) / 100;
  return { subtotal, tax, total: subtotal + tax + extraCosts };
}
