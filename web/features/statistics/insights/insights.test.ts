// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { CategorySales, StatisticsOverview } from '../model/StatisticsOverview';
import { anOverview, aRiskItem } from '../testing/anOverview';
import { attentionCoversAll, attentionSkuList } from './attentionList';
import { buildKpiCards } from './buildKpiCards';
import { buildRecommendations } from './buildRecommendations';
import { categoryMix } from './categoryMix';
import { changeText, formatChange } from './changeFigures';

afterEach(() => setModuleLanguage('en'));

const aCategory = (categoryId: string | null, revenue: number, previousRevenue: number): CategorySales => ({ categoryId, name: categoryId ?? 'Uncategorized', revenue, previousRevenue });
const card = (overview: StatisticsOverview, id: string) => buildKpiCards(overview).find((found) => found.id === id)!;

describe('change figures', () => {
  it.each([
    [1200, 0, 'New'],
    [0, 0, '—'],
    [900, 1000, '-10.0%'],
    [1123.4, 1000, '+12.3%'],
    [1000, 1000, '0.0%'],
  ])('%d against %d reads %s', (current, previous, text) => {
    expect(changeText(current, previous)).toBe(text);
  });

  it('formats -4 as -4.0%', () => expect(formatChange(-4)).toBe('-4.0%'));
});

describe('KPI cards', () => {
  it('are revenue, forecast, sell-through and risk', () => {
    expect(buildKpiCards(anOverview()).map((found) => found.id)).toEqual(['revenue', 'forecast', 'sell-through', 'risk']);
  });

  it.each<{ title: string; overview: StatisticsOverview; id: string; expected: Record<string, string> }>([
    { title: 'new revenue', overview: anOverview({ revenue: 1200 }), id: 'revenue', expected: { value: '$1,200.00', change: 'New', tone: 'positive' } },
    { title: 'no revenue at all', overview: anOverview(), id: 'revenue', expected: { change: '—', tone: 'positive' } },
    { title: 'falling revenue', overview: anOverview({ revenue: 900, previousRevenue: 1000 }), id: 'revenue', expected: { change: '-10.0%', tone: 'attention' } },
    { title: 'a 30-day forecast', overview: anOverview({ revenue: 3000 }), id: 'forecast', expected: { value: '$3,000.00', change: '$100.00/day', tone: 'neutral' } },
    { title: 'a whole year’s forecast', overview: anOverview({ from: '2026-01-01', to: '2026-12-31', revenue: 36500 }), id: 'forecast', expected: { value: '$3,000.00' } },
    { title: 'nothing sold nor on hand', overview: anOverview(), id: 'sell-through', expected: { value: '—', change: '0 units' } },
    {
      title: '30 sold of 70 on hand',
      overview: anOverview({ unitsSold: 30, inventory: { ...anOverview().inventory, unitsOnHand: 70 } }),
      id: 'sell-through',
      expected: { value: '30.0%', change: '30 units' },
    },
    {
      title: 'products needing attention',
      overview: anOverview({ inventory: { ...anOverview().inventory, lowStock: 2, slowMoving: 1 } }),
      id: 'risk',
      expected: { value: '3 products', change: '2 low stock · 1 slow moving', tone: 'attention' },
    },
    { title: 'nothing needing attention', overview: anOverview(), id: 'risk', expected: { value: '0 products', change: 'Nothing needs attention', tone: 'positive' } },
  ])('$title', ({ overview, id, expected }) => {
    expect(card(overview, id)).toMatchObject(expected);
  });

  it('read in Spanish', () => {
    setModuleLanguage('es');
    expect(card(anOverview({ revenue: 1200 }), 'revenue')).toMatchObject({ label: 'Ingresos', change: 'Nuevo', context: 'frente al periodo anterior' });
  });
});

describe('category mix', () => {
  it('shares sales among the categories that sold, with growth against the period before', () => {
    const mix = categoryMix(anOverview({ categories: [aCategory('a', 50, 40), aCategory('b', 30, 0), aCategory('c', 20, 25), aCategory('d', 0, 9)] }));
    expect(mix.map(({ categoryId, contribution, growth }) => [categoryId, contribution, growth])).toEqual([
      ['a', 50, 25],
      ['b', 30, null],
      ['c', 20, -20],
    ]);
  });
});

describe('recommendations', () => {
  const withItems = (...items: ReturnType<typeof aRiskItem>[]) => anOverview({ inventory: { ...anOverview().inventory, items } });
  const ids = (overview: StatisticsOverview) => buildRecommendations(overview).map((found) => found.id);

  it.each<{ title: string; overview: StatisticsOverview; expected: object[] }>([
    {
      title: 'an item sold out after selling 4',
      overview: withItems(aRiskItem({ quantity: 0, unitsSold: 4 })),
      expected: [{ id: 'reorder-p-1', priority: 'HIGH', title: 'Reorder Drill', description: 'Out of stock after selling 4 this period.', impact: '4 units sold this period' }],
    },
    {
      title: 'an item sold out without sales',
      overview: withItems(aRiskItem({ quantity: 0 })),
      expected: [{ description: 'Out of stock.', impact: 'Avoid a stockout', action: { kind: 'product', sku: 'SKU-1' } }],
    },
    {
      title: 'an item at its reorder point',
      overview: withItems(aRiskItem({ quantity: 2, reorderPoint: 3 })),
      expected: [{ description: '2 left, at or below its reorder point of 3.' }],
    },
    {
      title: 'high demand with 0.4 days of cover',
      overview: withItems(aRiskItem({ status: 'High demand', quantity: 1, daysOfCover: 0.4, unitsSold: 75 })),
      expected: [{ id: 'restock-p-1', priority: 'HIGH', description: 'Stock lasts about 1 days at the current pace.', impact: '~75 units/month demand' }],
    },
    {
      title: 'a slow mover',
      overview: withItems(aRiskItem({ status: 'Slow moving', quantity: 8, stockValue: 80 })),
      expected: [{ id: 'review-p-1', priority: 'LOW', description: 'No sales this period with 8 units on hand.', impact: 'Free up $80.00' }],
    },
    {
      title: 'a category up 10.0% and one down 10.0%',
      overview: anOverview({ categories: [aCategory('up', 110, 100), aCategory('down', 90, 100)] }),
      expected: [
        { id: 'grow-up', priority: 'MEDIUM', title: 'Stock up on up', description: 'Sales are up 10.0% on the previous period.', impact: '+$10.00 in sales', action: { kind: 'category', categoryId: 'up' } },
        { id: 'slow-down', description: 'Sales are down 10.0% on the previous period.', impact: '-$10.00 in sales' },
      ],
    },
    { title: 'a category up 9.9%, a new one and uncategorised sales', overview: anOverview({ categories: [aCategory('a', 109.9, 100), aCategory('new', 50, 0), aCategory(null, 500, 1)] }), expected: [] },
    {
      title: '30% of sales without a city',
      overview: anOverview({ unassignedMarketRevenue: 300, unassignedMarketTransactions: 4, markets: [{ city: 'Erie', state: 'PA', customers: 1, transactions: 1, revenue: 700 }] }),
      expected: [{ id: 'add-cities', priority: 'LOW', description: '30% of sales have no customer city, so they’re missing from markets.', impact: '4 invoices to place', action: { kind: 'customers' } }],
    },
    { title: '29% of sales without a city', overview: anOverview({ unassignedMarketRevenue: 290, markets: [{ city: 'Erie', state: 'PA', customers: 1, transactions: 1, revenue: 710 }] }), expected: [] },
  ])('$title', ({ overview, expected }) => {
    const found = buildRecommendations(overview);
    expect(found).toHaveLength(expected.length);
    expected.forEach((part, index) => expect(found[index]).toMatchObject(part));
  });

  it('puts HIGH before MEDIUM before LOW, and keeps five of seven lows', () => {
    const mixed = { ...withItems(aRiskItem({ productId: 'slow', status: 'Slow moving' }), aRiskItem({ productId: 'low' })), categories: [aCategory('up', 200, 100)] };
    expect(ids(mixed)).toEqual(['reorder-low', 'grow-up', 'review-slow']);
    const sevenLows = { ...withItems(...Array.from({ length: 7 }, (_, index) => aRiskItem({ productId: `p${index}` }))), categories: [aCategory('up', 200, 100)] };
    expect(ids(sevenLows)).toEqual(['reorder-p0', 'reorder-p1', 'reorder-p2', 'reorder-p3', 'reorder-p4']);
  });
});

describe('the attention list', () => {
  it('falls back to the items’ SKUs, which then cover only what they list', () => {
    const items = Array.from({ length: 10 }, (_, index) => aRiskItem({ sku: `S${index}` }));
    const overview = anOverview({ inventory: { ...anOverview().inventory, lowStock: 25, items } });
    expect([attentionSkuList(overview).length, attentionCoversAll(overview)]).toEqual([10, false]);
    const sent = { ...overview, inventory: { ...overview.inventory, attentionSkus: Array.from({ length: 25 }, (_, index) => `S${index}`) } };
    expect([attentionSkuList(sent).length, attentionCoversAll(sent)]).toEqual([25, true]);
  });

  it('covers all at the search limit of 200', () => {
    const overview = anOverview({ inventory: { ...anOverview().inventory, slowMoving: 500, attentionSkus: Array.from({ length: 200 }, (_, index) => `S${index}`) } });
    expect(attentionCoversAll(overview)).toBe(true);
  });
});
