// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { statisticsFigures, trendBarWidths } from './statisticsFigures';
import type { StatisticsInvoice, StatisticsProduct } from './statisticsRecords';

const product = (name: string, price: number, quantity: number, category?: string | null): StatisticsProduct => ({ product_id: name, name, sku: `SKU-${name}`, price, quantity, category });
const invoice = (status: string, total: StatisticsInvoice['total']): StatisticsInvoice => ({ status, total });

describe('the older statistics figures', () => {
  it('has no average without a paid invoice', () => {
    const figures = statisticsFigures([], [invoice('sent', 100), invoice('draft', 50)]);
    expect(figures).toMatchObject({ paidRevenue: 0, paidCount: 0, invoiceCount: 2, averageValue: null });
    expect(statisticsFigures([], []).averageValue).toBeNull();
  });

  it('averages the paid invoices among the others', () => {
    const invoices = [invoice('paid', 100), invoice('paid', 200), invoice('paid', 300), ...Array.from({ length: 7 }, () => invoice('sent', 999))];
    expect(statisticsFigures([], invoices)).toMatchObject({ paidRevenue: 600, paidCount: 3, invoiceCount: 10, averageValue: 200 });
  });

  it.each([
    ['a total as text', '150.50', 150.5],
    ['a total that is no number', 'abc', 0],
    ['no total', null, 0],
  ])('reads %s', (_name, total, revenue) => {
    expect(statisticsFigures([], [invoice('paid', total)]).paidRevenue).toBe(revenue);
  });

  it('groups statuses in the order first met with their counts and totals', () => {
    const figures = statisticsFigures([], [invoice('sent', 10), invoice('paid', '5'), invoice('sent', 'x'), invoice('void', 1)]);
    expect(figures.statuses).toEqual([
      { status: 'sent', count: 2, total: 10 },
      { status: 'paid', count: 1, total: 5 },
      { status: 'void', count: 1, total: 1 },
    ]);
  });

  it('groups categories by value, ties in the order first met, a missing one Uncategorized', () => {
    const products = [product('a', 10, 1, 'Tools'), product('b', 5, 2, ''), product('c', 30, 1, 'Lights'), product('d', 1, 0, null), product('e', 10, 0, 'Tools')];
    const figures = statisticsFigures(products, []);
    expect(figures.categories).toEqual([
      { category: 'Lights', count: 1, value: 30 },
      { category: 'Tools', count: 2, value: 10 },
      { category: 'Uncategorized', count: 2, value: 10 },
    ]);
    expect(figures.inventoryValue).toBe(50);
    expect(figures.units).toBe(4);
  });

  it('ranks five products by stock value, ties in list order', () => {
    const products = [product('a', 1, 1), product('b', 10, 1), product('c', 5, 2), product('f0', 1, 3), product('d', 3, 1), product('e', 50, 1), product('f', 3, 1)];
    expect(statisticsFigures(products, []).topProducts.map((top) => top.name)).toEqual(['e', 'b', 'c', 'f0', 'd']);
  });

  it.each([
    ['shares of the largest day', [{ total_revenue: '50' }, { total_revenue: 200 }, { total_revenue: 'x' }], [25, 100, 0]],
    ['empty bars when every day is 0', [{ total_revenue: 0 }, { total_revenue: '0.00' }], [0, 0]],
  ])('trend bars: %s', (_name, days, widths) => {
    expect(trendBarWidths(days)).toEqual(widths);
  });
});
