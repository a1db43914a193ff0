import type { Product, ProductSummary } from '../inventory/index';
import type { StatisticsOverview } from '../statistics/index';
import type { AssistantReply } from './AssistantReply';
import { assistantText as t, countWords, money } from './assistantText';

export interface TransitRow {
  name: string;
  location: string;
  quantity: number;
}

/** Items of the sales answer: the best-selling categories. */
const TOP_CATEGORIES = 3;

export function unknownReply(store: string): AssistantReply {
  return { text: t('replies.unknown', { store }), suggestions: ['stock', 'low-stock', 'sales', 'transit'] };
}

export function stockReply(store: string, summary: ProductSummary): AssistantReply {
  if (summary.total === 0)
    return { text: t('replies.stockEmpty', { store }), action: { label: t('replies.addProduct'), section: 'inventory', intent: { section: 'inventory', action: 'add-product' } } };
  const attention = summary.lowStock + summary.outOfStock;
  const first = t('replies.stock', { store, units: countWords('units', summary.totalUnits), products: countWords('products', summary.total), value: money(summary.totalValue) });
  const second = attention > 0 ? t('replies.attention', { products: countWords('products', attention), count: attention }) : t('replies.noAttention');
  return {
    text: `${first} ${second}`,
    items: [
      { title: t('replies.inStock'), detail: countWords('products', summary.inStock) },
      { title: t('replies.lowStock'), detail: countWords('products', summary.lowStock) },
      { title: t('replies.outOfStock'), detail: countWords('products', summary.outOfStock) },
    ],
    action: { label: t('replies.openInventory'), section: 'inventory' },
    suggestions: attention > 0 ? ['low-stock', 'out-of-stock'] : ['sales'],
  };
}

/** The opening line of a list answer: the total, then the number listed when it is fewer. */
function listLead(kind: 'low' | 'out', store: string, shown: number, total: number): string {
  const lead = t(`replies.${kind}`, { products: countWords('products', total), store, count: total });
  return total > shown ? lead + t(`replies.${kind}More`, { count: shown }) : `${lead}:`;
}

export function lowStockReply(store: string, products: Product[], total: number): AssistantReply {
  if (total === 0) return { text: t('replies.lowEmpty', { store }), suggestions: ['out-of-stock', 'sales'] };
  return {
    text: listLead('low', store, products.length, total),
    items: products.map((product) => ({ title: product.name, detail: t('replies.lowDetail', { quantity: product.quantity, reorder: product.reorderPoint ?? 0 }) })),
    action: { label: t('replies.seeLowStock'), section: 'inventory', intent: { section: 'inventory', action: 'filter-stock', status: 'Low stock' } },
    suggestions: ['out-of-stock'],
  };
}

export function outOfStockReply(store: string, products: Product[], total: number): AssistantReply {
  if (total === 0) return { text: t('replies.outEmpty', { store }), suggestions: ['low-stock', 'sales'] };
  return {
    text: listLead('out', store, products.length, total),
    items: products.map((product) => ({ title: product.name, detail: product.sku })),
    action: { label: t('replies.seeOutOfStock'), section: 'inventory', intent: { section: 'inventory', action: 'filter-stock', status: 'Out of stock' } },
    suggestions: ['low-stock'],
  };
}

export function salesReply(store: string, overview: StatisticsOverview): AssistantReply {
  if (overview.transactions === 0)
    return { text: t('replies.salesEmpty', { store }), action: { label: t('replies.newInvoice'), section: 'invoices', intent: { section: 'invoices', action: 'new-invoice' } } };
  const figures = { store, revenue: money(overview.revenue), sales: countWords('sales', overview.transactions), units: countWords('units', overview.unitsSold) };
  let text = t('replies.sales', figures);
  if (overview.previousRevenue > 0) {
    const change = Math.round(((overview.revenue - overview.previousRevenue) / overview.previousRevenue) * 100);
    text = t('replies.salesWithChange', { ...figures, change: `${change >= 0 ? '+' : ''}${change}%` });
  }
  return {
    text,
    items: [...overview.categories]
      .sort((a, b) => b.revenue - a.revenue)
      .slice(0, TOP_CATEGORIES)
      .map((category) => ({ title: category.name, detail: money(category.revenue) })),
    action: { label: t('replies.openStatistics'), section: 'statistics' },
    suggestions: ['stock'],
  };
}

export function transitReply(store: string, rows: TransitRow[]): AssistantReply {
  const units = rows.reduce((sum, row) => sum + row.quantity, 0);
  if (units === 0) return { text: t('replies.transitEmpty', { store }), suggestions: ['stock'] };
  return {
    text: t('replies.transit', { store, units: countWords('units', units) }),
    items: rows.map((row) => ({ title: row.name, detail: t('replies.transitDetail', { quantity: row.quantity, location: row.location }) })),
    action: { label: t('replies.openTransit'), section: 'transit', intent: { section: 'transit', action: 'filter-in-transit' } },
  };
}
