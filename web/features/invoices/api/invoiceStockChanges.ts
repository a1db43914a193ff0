import type { StockChange, StockLedger } from '../../../core/service/StockLedger';
import type { Invoice } from '../model/Invoice';

/**
 * The units an invoice's lines move, one change per product the ledger still holds, as the service moves
 * them on issue (`direction` -1) and on cancelling (+1). Custom items hold no stock.
 */
export function invoiceStockChanges(invoice: Invoice, ledger: StockLedger, direction: 1 | -1): StockChange[] {
  const units = new Map<string, number>();
  for (const line of invoice.lines) {
    if (line.productId && ledger.levelOf(line.productId)) units.set(line.productId, (units.get(line.productId) ?? 0) + line.quantity);
  }
  return [...units].map(([productKey, quantity]) => ({ productKey, delta: direction * quantity }));
}
