import { numberOrZero } from '../../../core/money/numberOrZero';
import type { StatisticsInvoice, StatisticsProduct } from './statisticsRecords';

export interface CategoryGroup {
  category: string;
  count: number;
  value: number;
}

export interface StatusGroup {
  status: string;
  count: number;
  total: number;
}

export interface StatisticsFigures {
  paidRevenue: number;
  paidCount: number;
  invoiceCount: number;
  /** None without a paid invoice. */
  averageValue: number | null;
  inventoryValue: number;
  units: number;
  categories: CategoryGroup[];
  statuses: StatusGroup[];
  topProducts: StatisticsProduct[];
}

const TOP_PRODUCTS = 5;
export const UNCATEGORIZED = 'Uncategorized';

export const stockValue = (product: StatisticsProduct) => product.price * product.quantity;

/** Groups in the order first met; a stable sort then keeps that order among equals. */
function grouped<Item, Group>(items: readonly Item[], keyOf: (item: Item) => string, start: (key: string) => Group, add: (group: Group, item: Item) => void): Group[] {
  const groups = new Map<string, Group>();
  for (const item of items) {
    const key = keyOf(item);
    if (!groups.has(key)) groups.set(key, start(key));
    add(groups.get(key)!, item);
  }
  return [...groups.values()];
}

/** Every figure of the older statistics page, from the products and the invoices of one answer. */
export function statisticsFigures(products: readonly StatisticsProduct[], invoices: readonly StatisticsInvoice[]): StatisticsFigures {
  const paid = invoices.filter((invoice) => invoice.status === 'paid');
  const paidRevenue = paid.reduce((sum, invoice) => sum + numberOrZero(invoice.total), 0);
  const categories = grouped(
    products,
    (product) => product.category || UNCATEGORIZED,
    (category): CategoryGroup => ({ category, count: 0, value: 0 }),
    (group, product) => {
      group.count += 1;
      group.value += stockValue(product);
    },
  ).sort((a, b) => b.value - a.value);
  const statuses = grouped(
    invoices,
    (invoice) => invoice.status,
    (status): StatusGroup => ({ status, count: 0, total: 0 }),
    (group, invoice) => {
      group.count += 1;
      group.total += numberOrZero(invoice.total);
    },
  );
  return {
    paidRevenue,
    paidCount: paid.length,
    invoiceCount: invoices.length,
    averageValue: paid.length > 0 ? paidRevenue / paid.length : null,
    inventoryValue: products.reduce((sum, product) => sum + stockValue(product), 0),
    units: products.reduce((sum, product) => sum + product.quantity, 0),
    categories,
    statuses,
    topProducts: [...products].sort((a, b) => stockValue(b) - stockValue(a)).slice(0, TOP_PRODUCTS),
  };
}

/** Each day's bar as a share of the largest day; all empty when no day is above 0. */
export function trendBarWidths(days: readonly { total_revenue: number | string }[]): number[] {
  const values = days.map((day) => numberOrZero(day.total_revenue));
  const largest = Math.max(0, ...values);
  return values.map((value) => (largest > 0 ? (value / largest) * 100 : 0));
}
