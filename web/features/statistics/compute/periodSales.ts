import type { Invoice } from '../../invoices/index';
import type { Product } from '../../inventory/index';

/** One counted invoice of a period with what it sold inside the filter. */
export interface Sale {
  invoice: Invoice;
  revenue: number;
}

export interface PeriodSales {
  sales: Sale[];
  /** Units inside the filter, by product SKU. */
  unitsBySku: Map<string, number>;
  /** Line subtotals by category key, whatever the filter; in order of first appearance. */
  categoryRevenue: Map<string | null, number>;
}

export interface SalesRules {
  productOf: (productId: string) => Product | undefined;
  categoryKeyOf: (product: Product | undefined) => string | null;
  /** Null: no category filter. */
  categoryId: string | null;
}

/** Sent at some time, or past Draft, and not cancelled. */
export const isCounted = (invoice: Invoice) => invoice.status !== 'Cancelled' && (Boolean(invoice.sentAt) || invoice.status !== 'Draft');

export function periodSales(invoices: readonly Invoice[], from: string, to: string, rules: SalesRules): PeriodSales {
  const inFilter = (product: Product | undefined) => rules.categoryId === null || (product !== undefined && rules.categoryKeyOf(product) === rules.categoryId);
  const result: PeriodSales = { sales: [], unitsBySku: new Map(), categoryRevenue: new Map() };
  for (const invoice of invoices) {
    if (!isCounted(invoice) || invoice.invoiceDate < from || invoice.invoiceDate > to) continue;
    let filteredRevenue = 0;
    let linesInFilter = 0;
    for (const line of invoice.lines) {
      const product = rules.productOf(line.productId);
      const key = rules.categoryKeyOf(product);
      result.categoryRevenue.set(key, (result.categoryRevenue.get(key) ?? 0) + line.subtotal);
      if (!inFilter(product)) continue;
      linesInFilter += 1;
      filteredRevenue += line.subtotal;
      if (product) result.unitsBySku.set(product.sku, (result.unitsBySku.get(product.sku) ?? 0) + line.quantity);
    }
    if (rules.categoryId === null) result.sales.push({ invoice, revenue: Math.max(invoice.total - invoice.tax, 0) });
    else if (linesInFilter > 0) result.sales.push({ invoice, revenue: filteredRevenue });
  }
  return result;
}
