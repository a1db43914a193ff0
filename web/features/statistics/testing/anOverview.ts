import type { InventoryRiskItem, StatisticsOverview } from '../model/StatisticsOverview';

/** An empty 30-day overview; each case sets what it is about. */
export const anOverview = (extra: Partial<StatisticsOverview> = {}): StatisticsOverview => ({
  from: '2026-03-01',
  to: '2026-03-30',
  previousFrom: '2026-01-30',
  previousTo: '2026-02-28',
  categoryId: null,
  revenue: 0,
  previousRevenue: 0,
  transactions: 0,
  previousTransactions: 0,
  unitsSold: 0,
  previousUnitsSold: 0,
  categories: [],
  markets: [],
  unassignedMarketRevenue: 0,
  unassignedMarketTransactions: 0,
  inventory: { totalProducts: 0, unitsOnHand: 0, lowStock: 0, highDemand: 0, slowMoving: 0, slowMovingValue: 0, items: [] },
  ...extra,
});

export const aRiskItem = (extra: Partial<InventoryRiskItem> = {}): InventoryRiskItem => ({
  productId: 'p-1',
  sku: 'SKU-1',
  name: 'Drill',
  categoryId: 'cat-tools',
  categoryName: 'Tools',
  quantity: 1,
  reorderPoint: 2,
  unitsSold: 0,
  daysOfCover: null,
  stockValue: 10,
  status: 'Low stock',
  ...extra,
});
