import { MAX_SKU_FILTER, type Product } from '../../inventory/index';
import type { InventoryRisk, InventoryRiskItem } from '../model/StatisticsOverview';
import { roundCents, roundTenths } from './roundings';
import { MAX_RISK_ITEMS } from './statisticsLimits';
import { STOCK_RISK_RANK, stockRiskClass } from './stockRiskClass';

export interface RiskRules {
  days: number;
  unitsBySku: ReadonlyMap<string, number>;
  categoryKeyOf: (product: Product) => string | null;
  categoryNameOf: (key: string) => string;
}

function riskItemOf(product: Product, rules: RiskRules): InventoryRiskItem {
  const unitsSold = rules.unitsBySku.get(product.sku) ?? 0;
  const reorderPoint = product.reorderPoint ?? 0;
  const daysOfCover = unitsSold > 0 ? roundTenths((product.quantity * rules.days) / unitsSold) : null;
  const categoryId = rules.categoryKeyOf(product);
  return {
    productId: product.id || product.sku,
    sku: product.sku,
    name: product.name,
    categoryId,
    categoryName: categoryId === null ? null : rules.categoryNameOf(categoryId),
    quantity: product.quantity,
    reorderPoint,
    unitsSold,
    daysOfCover,
    stockValue: roundCents((product.cost ?? product.unitPrice ?? 0) * Math.max(product.quantity, 0)),
    status: stockRiskClass(product.quantity, reorderPoint, unitsSold, daysOfCover),
  };
}

function byUrgency(a: InventoryRiskItem, b: InventoryRiskItem): number {
  return (
    STOCK_RISK_RANK[a.status] - STOCK_RISK_RANK[b.status] ||
    (a.status === 'Low stock' ? a.quantity - b.quantity : 0) ||
    (a.daysOfCover ?? 0) - (b.daysOfCover ?? 0) ||
    b.stockValue - a.stockValue
  );
}

/** The stock risk of the products inside the filter, the most urgent first. */
export function inventoryRiskOf(products: readonly Product[], rules: RiskRules): InventoryRisk {
  const items = products.map((product) => riskItemOf(product, rules));
  const attention = items.filter((item) => item.status !== 'Healthy').sort(byUrgency);
  const count = (status: InventoryRiskItem['status']) => items.filter((item) => item.status === status).length;
  return {
    totalProducts: items.length,
    unitsOnHand: items.reduce((sum, item) => sum + Math.max(item.quantity, 0), 0),
    lowStock: count('Low stock'),
    highDemand: count('High demand'),
    slowMoving: count('Slow moving'),
    slowMovingValue: roundCents(items.filter((item) => item.status === 'Slow moving').reduce((sum, item) => sum + item.stockValue, 0)),
    items: attention.slice(0, MAX_RISK_ITEMS),
    attentionSkus: attention.slice(0, MAX_SKU_FILTER).map((item) => item.sku),
  };
}
