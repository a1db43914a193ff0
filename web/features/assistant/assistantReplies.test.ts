// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../core/i18n/moduleLanguage';
import { anOverview, aStatsProduct } from '../statistics/testing';
import { lowStockReply, outOfStockReply, salesReply, stockReply, transitReply, unknownReply } from './assistantReplies';
import { humanizeKey, readResultToReply } from './readResultToReply';

afterEach(() => setModuleLanguage('en'));

const lows = (count: number) => Array.from({ length: count }, (_, index) => aStatsProduct({ sku: `L-${index}`, name: `Low ${index}`, quantity: index, reorderPoint: 5 }));

describe('the reply builders', () => {
  it.each([
    ['no low-stock product', () => lowStockReply('Main', [], 0), { text: 'Nothing is running low at Main.', suggestions: ['out-of-stock', 'sales'] }],
    ['one low-stock product', () => lowStockReply('Main', lows(1), 1), { text: '1 product is at or below the reorder point at Main:' }],
    ['seven, five shown', () => lowStockReply('Main', lows(5), 7), { text: '7 products are at or below the reorder point at Main; the lowest 5:' }],
    ['two out of stock', () => outOfStockReply('Main', lows(2), 2), { text: '2 products are out of stock at Main:', suggestions: ['low-stock'] }],
    ['nothing out of stock', () => outOfStockReply('Main', [], 0), { text: 'Nothing is out of stock at Main.' }],
  ])('%s', (_title, reply, expected) => {
    expect(reply()).toMatchObject(expected);
  });

  it('lists each low product with what is left and its reorder point, and leads to the filtered inventory', () => {
    const reply = lowStockReply('Main', lows(5), 7);
    expect(reply.items).toHaveLength(5);
    expect(reply.items![1]).toEqual({ title: 'Low 1', detail: '1 left · reorder at 5' });
    expect(reply.action).toEqual({ label: 'See low stock', section: 'inventory', intent: { section: 'inventory', action: 'filter-stock', status: 'Low stock' } });
  });

  it.each([
    ['+10% against 1,000 before', { revenue: 1100, previousRevenue: 1000 }, 'Main made $1,100.00 in the last 30 days (+10% vs the previous 30 days), from 3 sales and 1 unit.'],
    ['no change against 0 before', { revenue: 1100, previousRevenue: 0 }, 'Main made $1,100.00 in the last 30 days, from 3 sales and 1 unit.'],
  ])('sales: %s', (_title, figures, text) => {
    expect(salesReply('Main', anOverview({ ...figures, transactions: 3, unitsSold: 1 })).text).toBe(text);
  });

  it('without a sale in 30 days offers a new invoice', () => {
    expect(salesReply('Main', anOverview())).toMatchObject({ text: 'No sales at Main in the last 30 days.', action: { section: 'invoices', intent: { action: 'new-invoice' } } });
  });

  it('tells the stock and what needs attention, and transit by location', () => {
    const stock = stockReply('Main', { total: 4, inStock: 2, lowStock: 1, outOfStock: 1, totalUnits: 1, totalValue: 25 });
    expect(stock.text).toBe('Main has 1 unit on hand across 4 products, worth $25.00 at list price. 2 products need attention.');
    expect(stock.suggestions).toEqual(['low-stock', 'out-of-stock']);
    expect(transitReply('Main', [{ name: 'Drill', location: 'Repair', quantity: 2 }]).text).toBe('Main has 2 units in transit, out of sellable stock:');
    expect(transitReply('Main', [])).toMatchObject({ text: 'Main has nothing in transit.', suggestions: ['stock'] });
    expect(unknownReply('Main').suggestions).toEqual(['stock', 'low-stock', 'sales', 'transit']);
  });

  it('counts in Spanish', () => {
    setModuleLanguage('es');
    expect(transitReply('Centro', [{ name: 'Taladro', location: 'Taller', quantity: 1 }]).text).toBe('Centro tiene 1 unidad en tránsito, fuera de las existencias vendibles:');
  });
});

describe('readResultToReply', () => {
  it.each<[string, Record<string, unknown>, object]>([
    [
      'a list of objects',
      { items: [{ name: 'Drill', qty: 4 }, { name: 'Rags', qty: 12, note: ' ' }] },
      { text: 'Items (2):', items: [{ title: 'Drill', detail: 'Qty: 4' }, { title: 'Rags', detail: 'Qty: 12' }] },
    ],
    ['entries without a title, and plain entries', { open_orders: [{ total: 5 }, 'late', 7] }, { text: 'Open orders (3):', items: [{ title: 'Item 1', detail: 'Total: 5' }, { title: 'Item 1', detail: 'late' }, { title: 'Item 2', detail: '7' }] }],
    ['an empty list', { rows: [] }, { text: 'Rows (0):' }],
    ['plain fields', { onHand: 3, active: true, note: '', nested: { a: 1 } }, { text: 'On Hand: 3 · Active: true' }],
    ['nothing to show', {}, { text: 'No details to show.' }],
  ])('%s', (_title, read, reply) => {
    expect(readResultToReply(read)).toEqual(reply);
  });

  it.each([
    ['on_hand_qty', 'On hand qty'],
    ['reorderPoint', 'Reorder Point'],
    ['--sku--', 'Sku'],
    ['item2Count', 'Item2 Count'],
  ])('humanizes %s as %s', (key, label) => {
    expect(humanizeKey(key)).toBe(label);
  });
});
