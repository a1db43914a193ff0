// @vitest-environment node
import { afterAll, describe, expect, it } from 'vitest';
import type { Customer } from '../../customers/index';
import type { Product, ProductCategory } from '../../inventory/index';
import type { Invoice } from '../../invoices/index';
import type { StatisticsRange } from '../model/StatisticsOverview';
import { periodRange } from '../model/statisticsPeriods';
import { aLine, aSale, aStatsCustomer, aStatsProduct } from '../testing/statisticsRecords';
import { computeOverview } from './computeOverview';
import { stockRiskClass } from './stockRiskClass';

const zone = process.env.TZ;
process.env.TZ = 'America/New_York';
afterAll(() => {
  process.env.TZ = zone;
});

const MARCH: StatisticsRange = { from: '2026-03-01', to: '2026-03-30', categoryId: null };
const CATEGORIES: ProductCategory[] = [
  { id: 'cat-tools', name: 'Tools', productCount: 1 },
  { id: 'cat-paint', name: 'Paint', productCount: 1 },
];
const DRILL = aStatsProduct();
const PAINT = aStatsProduct({ id: 'p-2', sku: 'SKU-2', name: 'Paint', category: 'Paint', categoryId: 'cat-paint' });

function overviewOf(invoices: Invoice[], { range = MARCH, products = [DRILL, PAINT], customers = [] as Customer[] } = {}) {
  return computeOverview(range, invoices, products, customers, CATEGORIES);
}

describe('computeOverview: which invoices count', () => {
  it.each<{ title: string; invoice: Partial<Invoice>; counts: boolean }>([
    { title: 'a draft never sent', invoice: { status: 'Draft', sentAt: null }, counts: false },
    { title: 'a draft once sent', invoice: { status: 'Draft', sentAt: '2026-03-02T10:00:00Z' }, counts: true },
    { title: 'a sent-then-cancelled invoice', invoice: { status: 'Cancelled', sentAt: '2026-03-02T10:00:00Z' }, counts: false },
    { title: 'a paid invoice without a send time', invoice: { status: 'Paid', sentAt: null }, counts: true },
    { title: 'one on the first day', invoice: { invoiceDate: '2026-03-01' }, counts: true },
    { title: 'one on the last day', invoice: { invoiceDate: '2026-03-30' }, counts: true },
    { title: 'one the day after', invoice: { invoiceDate: '2026-03-31' }, counts: false },
  ])('$title', ({ invoice, counts }) => {
    const overview = overviewOf([aSale({ invoiceDate: '2026-03-10', lines: [aLine('p-1', 2, 40)], total: 43, tax: 3, ...invoice })]);
    expect([overview.transactions, overview.revenue, overview.unitsSold]).toEqual(counts ? [1, 40, 2] : [0, 0, 0]);
  });

  it('compares with the as many days before, and "This year" on 10 February with the 41 days to 31 December', () => {
    expect(overviewOf([])).toMatchObject({ previousFrom: '2026-01-30', previousTo: '2026-02-28' });
    const range = { ...periodRange('This year', new Date(2026, 1, 10, 15)), categoryId: null };
    const overview = overviewOf([aSale({ invoiceDate: '2025-11-21', lines: [aLine('p-1', 1, 10)] }), aSale({ invoiceDate: '2025-11-20', lines: [aLine('p-1', 1, 99)] })], { range });
    expect(overview).toMatchObject({ previousFrom: '2025-11-21', previousTo: '2025-12-31', previousRevenue: 10, previousTransactions: 1 });
  });

  it('never takes tax as sales, and never counts below 0', () => {
    const overview = overviewOf([aSale({ lines: [aLine('p-1', 1, 10)], total: 10.8, tax: 0.8 }), aSale({ id: 'credit', lines: [], total: 0, tax: 5 })]);
    expect([overview.revenue, overview.transactions]).toEqual([10, 2]);
  });
});

describe('computeOverview: the category filter', () => {
  const mixed = aSale({ lines: [aLine('p-1', 2, 40), aLine('SKU-2', 3, 30), aLine('gone', 1, 7)], total: 82, tax: 5 });
  const paintOnly = aSale({ id: 'inv-2', lines: [aLine('p-2', 1, 15)], total: 16, tax: 1 });

  it('sells only the lines in the category, and an invoice without one is no sale', () => {
    const overview = overviewOf([mixed, paintOnly], { range: { ...MARCH, categoryId: 'cat-tools' } });
    expect([overview.revenue, overview.transactions, overview.unitsSold]).toEqual([40, 1, 2]);
    expect(overview.inventory.items.map((item) => item.sku)).not.toContain('SKU-2');
    expect(overview.inventory.totalProducts).toBe(1);
  });

  it('lists every category with sales in either period; an unknown product and one without category as uncategorised', () => {
    const before = aSale({ id: 'old', invoiceDate: '2026-02-10', lines: [aLine('p-9', 1, 5)] });
    const none = aSale({ id: 'none', lines: [aLine('p-0', 1, 3)] });
    const overview = overviewOf([mixed, paintOnly, before, none], {
      range: { ...MARCH, categoryId: 'cat-tools' },
      products: [DRILL, PAINT, aStatsProduct({ id: 'p-9', sku: 'SKU-9', categoryId: undefined, category: 'Garden' }), aStatsProduct({ id: 'p-0', sku: 'SKU-0', categoryId: undefined, category: 'Uncategorized' })],
    });
    expect(overview.categories).toEqual([
      { categoryId: 'cat-paint', name: 'Paint', revenue: 45, previousRevenue: 0 },
      { categoryId: 'cat-tools', name: 'Tools', revenue: 40, previousRevenue: 0 },
      { categoryId: null, name: 'Uncategorized', revenue: 10, previousRevenue: 0 },
      { categoryId: 'Garden', name: 'Garden', revenue: 0, previousRevenue: 5 },
    ]);
  });
});

describe('computeOverview: markets', () => {
  it('places a sale by customer id, else by the later customer of that name or company; a blank city is unassigned', () => {
    const customers = [
      aStatsCustomer({ id: 'c-1', name: 'Lee Co', location: 'Erie', state: ' PA ' }),
      aStatsCustomer({ id: 'c-2', name: 'Other', company: 'Lee Co', location: 'Austin', state: 'TX' }),
      aStatsCustomer({ id: 'c-3', name: 'Blank', location: '   ', state: 'PA' }),
    ];
    const overview = overviewOf(
      [
        aSale({ id: 'a', customerId: 'c-1', customerName: 'Lee Co', lines: [aLine('p-1', 1, 100)] }),
        aSale({ id: 'b', customerName: 'Lee Co', lines: [aLine('p-1', 1, 10.005)] }),
        aSale({ id: 'c', customerId: 'c-3', customerName: 'Blank', lines: [aLine('p-1', 1, 30)] }),
        aSale({ id: 'd', customerName: 'Nobody', lines: [aLine('p-1', 1, 20)] }),
      ],
      { customers },
    );
    expect(overview.markets).toEqual([
      { city: 'Erie', state: 'PA', customers: 1, transactions: 1, revenue: 100 },
      { city: 'Austin', state: 'TX', customers: 1, transactions: 1, revenue: 10.01 },
    ]);
    expect([overview.unassignedMarketRevenue, overview.unassignedMarketTransactions]).toEqual([50, 2]);
  });

  it('keeps the 50 largest of 60 markets', () => {
    const customers = Array.from({ length: 60 }, (_, index) => aStatsCustomer({ id: `c-${index}`, location: `City ${index}` }));
    const invoices = customers.map((customer, index) => aSale({ id: `i-${index}`, customerId: customer.id, lines: [aLine('p-1', 1, index + 1)] }));
    const { markets, unassignedMarketTransactions } = overviewOf(invoices, { customers });
    expect([markets.length, markets[0].city, markets[49].city, unassignedMarketTransactions]).toEqual([50, 'City 59', 'City 10', 0]);
  });
});

describe('computeOverview: stock risk', () => {
  it.each<{ title: string; product: Partial<Product>; sold: number; cover: number | null; status: string }>([
    { title: 'nothing sold above the reorder point', product: { quantity: 10, reorderPoint: 2 }, sold: 0, cover: null, status: 'Slow moving' },
    { title: '30 sold of 10 in 30 days', product: { quantity: 10, reorderPoint: 2 }, sold: 30, cover: 10, status: 'High demand' },
    { title: '20 sold of 10 in 30 days', product: { quantity: 10, reorderPoint: 2 }, sold: 20, cover: 15, status: 'Healthy' },
    { title: 'quantity 0 with reorder point 0', product: { quantity: 0, reorderPoint: 0 }, sold: 0, cover: null, status: 'Low stock' },
    { title: 'at the reorder point', product: { quantity: 2, reorderPoint: 2 }, sold: 1, cover: 60, status: 'Low stock' },
  ])('$title', ({ product, sold, cover, status }) => {
    const invoices = sold ? [aSale({ lines: [aLine('p-1', sold, sold * 20)] })] : [];
    const { inventory } = overviewOf(invoices, { products: [aStatsProduct(product)] });
    expect(inventory.totalProducts).toBe(1);
    // A healthy product is in no list; the others show their cover.
    expect(inventory.items.map((item) => [item.daysOfCover, item.status])).toEqual(status === 'Healthy' ? [] : [[cover, status]]);
    expect(stockRiskClass(product.quantity ?? 0, product.reorderPoint ?? 0, sold, cover)).toBe(status);
  });

  it('orders the attention list by urgency, low stock by quantity, then cover, then value', () => {
    const products = [
      aStatsProduct({ id: 'slow-cheap', sku: 'slow-cheap', quantity: 10, cost: 1 }),
      aStatsProduct({ id: 'low-3', sku: 'low-3', quantity: 3 }),
      aStatsProduct({ id: 'slow-dear', sku: 'slow-dear', quantity: 10, cost: 50 }),
      aStatsProduct({ id: 'low-0', sku: 'low-0', quantity: 0 }),
      aStatsProduct({ id: 'busy', sku: 'busy', quantity: 10 }),
      aStatsProduct({ sku: 'no-id', id: undefined, quantity: -2, cost: undefined, unitPrice: undefined }),
    ];
    const overview = overviewOf([aSale({ lines: [aLine('busy', 40, 400)] })], { products });
    expect(overview.inventory.items.map((item) => item.productId)).toEqual(['no-id', 'low-0', 'low-3', 'busy', 'slow-dear', 'slow-cheap']);
    expect(overview.inventory).toMatchObject({ totalProducts: 6, unitsOnHand: 33, lowStock: 3, highDemand: 1, slowMoving: 2, slowMovingValue: 510 });
    expect(overview.inventory.attentionSkus).toEqual(['no-id', 'low-0', 'low-3', 'busy', 'slow-dear', 'slow-cheap']);
  });

  it('keeps 10 items and 200 SKUs', () => {
    const products = Array.from({ length: 230 }, (_, index) => aStatsProduct({ id: `p${index}`, sku: `S${index}`, quantity: index + 1, reorderPoint: 300 }));
    const { inventory } = overviewOf([], { products });
    expect([inventory.items.length, inventory.attentionSkus?.length, inventory.lowStock, inventory.items[0].sku]).toEqual([10, 200, 230, 'S0']);
  });
});
