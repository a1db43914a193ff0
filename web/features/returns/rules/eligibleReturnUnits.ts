import type { InvoiceLine } from '../../invoices/index';
import type { ReturnRecord } from '../model/ReturnRecord';

type LineUnits = Pick<InvoiceLine, 'productId' | 'quantity'>;
type InvoiceUnits = { id: string; lines: readonly LineUnits[] };
type ReturnedUnits = Pick<ReturnRecord, 'invoiceId' | 'productId' | 'returnedQuantity'>;

/** The product's units on the invoice that no return has taken back yet, whatever the returns' status. */
export function unreturnedUnitsOfProduct(
  invoice: InvoiceUnits,
  productId: string,
  returns: readonly ReturnedUnits[],
): number {
  const bought = invoice.lines.filter((line) => line.productId === productId).reduce((sum, line) => sum + line.quantity, 0);
  const returned = returns
    .filter((record) => record.invoiceId === invoice.id && record.productId === productId)
    .reduce((sum, record) => sum + record.returnedQuantity, 0);
  return Math.max(0, bought - returned);
}

/**
 * Units of the line still returnable. Returns are counted per product, so two lines of one product share
 * one count; a line offers at most its own quantity of what is left of that product.
 */
export function eligibleReturnUnits(
  invoice: InvoiceUnits,
  line: LineUnits,
  returns: readonly ReturnedUnits[],
): number {
  return Math.max(0, Math.min(line.quantity, unreturnedUnitsOfProduct(invoice, line.productId, returns)));
}
