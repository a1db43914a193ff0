import { translate } from '../../../core/i18n/translate';
import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InventoryRisk, InventoryRiskItem, StatisticsOverview, StockRiskStatus } from './StatisticsOverview';
import type { InventoryRiskItemWire, InventoryRiskWire, StatisticsOverviewWire, StockRiskStatusWire } from './StatisticsOverviewWire';

const STATUS_FROM_WIRE: Readonly<Record<StockRiskStatusWire, StockRiskStatus>> = {
  low_stock: 'Low stock',
  high_demand: 'High demand',
  slow_moving: 'Slow moving',
  healthy: 'Healthy',
};

function riskItemFromWire(item: InventoryRiskItemWire): InventoryRiskItem {
  return {
    productId: item.product_id,
    sku: item.sku,
    name: item.name,
    categoryId: item.category_id,
    categoryName: item.category_name,
    quantity: item.quantity,
    reorderPoint: item.reorder_point,
    unitsSold: item.units_sold,
    daysOfCover: item.days_of_cover === null ? null : numberOrZero(item.days_of_cover),
    stockValue: numberOrZero(item.stock_value),
    status: STATUS_FROM_WIRE[item.status] ?? 'Healthy',
  };
}

function inventoryFromWire(wire: InventoryRiskWire): InventoryRisk {
  const inventory: InventoryRisk = {
    totalProducts: wire.total_products,
    unitsOnHand: wire.units_on_hand,
    lowStock: wire.low_stock,
    highDemand: wire.high_demand,
    slowMoving: wire.slow_moving,
    slowMovingValue: numberOrZero(wire.slow_moving_value),
    items: wire.items.map(riskItemFromWire),
  };
  if (wire.attention_skus) inventory.attentionSkus = [...wire.attention_skus];
  return inventory;
}

export function statisticsOverviewFromWire(wire: StatisticsOverviewWire): StatisticsOverview {
  return {
    from: wire.start_date,
    to: wire.end_date,
    previousFrom: wire.previous_start_date,
    previousTo: wire.previous_end_date,
    categoryId: wire.category_id,
    revenue: numberOrZero(wire.revenue),
    previousRevenue: numberOrZero(wire.previous_revenue),
    transactions: wire.transactions,
    previousTransactions: wire.previous_transactions,
    unitsSold: wire.units_sold,
    previousUnitsSold: wire.previous_units_sold,
    categories: wire.categories.map((category) => ({
      categoryId: category.category_id,
      // The service names sales without category in English; the screen names them in its language.
      name: category.category_id === null ? translate('statistics', 'uncategorized') : category.name,
      revenue: numberOrZero(category.revenue),
      previousRevenue: numberOrZero(category.previous_revenue),
    })),
    markets: wire.markets.map((market) => ({
      city: market.city,
      state: market.state,
      customers: market.customers,
      transactions: market.transactions,
      revenue: numberOrZero(market.revenue),
    })),
    unassignedMarketRevenue: numberOrZero(wire.unassigned_market_revenue),
    unassignedMarketTransactions: wire.unassigned_market_transactions,
    inventory: inventoryFromWire(wire.inventory),
  };
}
