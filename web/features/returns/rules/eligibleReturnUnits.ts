import type { Invoice, InvoiceLine } from '../../invoices/model/Invoice';
import type { ReturnRecord } from '../model/ReturnRecord';

/** Units of the line still returnable. Counted per product, whatever the returns' status, so two lines of one product share one count. */
export function eligibleReturnUnits(invoice: Pick<Invoice, 'id'>, line: Pick<InvoiceLine, 'productId' | 'quantity'>, returns: readonly ReturnRecord[]): number {
  const returned = returns
    .filter((record) => record.invoiceId === invoice.id && record.productId === line.productId)
    .reduce((sum, record) => sum + record.returnedQuantity, 0);
  return Math.max(0, line.quantity - returned);
}
