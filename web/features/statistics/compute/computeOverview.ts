import type { Customer } from '../../customers/index';
import type { Product, ProductCategory } from '../../inventory/index';
import type { Invoice } from '../../invoices/index';
import type { CategorySales, StatisticsOverview, StatisticsRange } from '../model/StatisticsOverview';
import { addDays, daysInRange } from '../model/statisticsPeriods';
import { categoryKeyOf, categoryNaming, productLookup } from './catalogueKeys';
import { inventoryRiskOf } from './inventoryRiskOf';
import { marketsOf } from './marketsOf';
import { periodSales } from './periodSales';
import { roundCents } from './roundings';

const sumOf = (values: Iterable<number>) => [...values].reduce((sum, value) => sum + value, 0);

function categorySales(current: Map<string | null, number>, previous: Map<string | null, number>, nameOf: (key: string | null) => string): CategorySales[] {
  const keys = [...current.keys(), ...[...previous.keys()].filter((key) => !current.has(key))];
  return keys
    .map((key) => ({ categoryId: key, name: nameOf(key), revenue: roundCents(current.get(key) ?? 0), previousRevenue: roundCents(previous.get(key) ?? 0) }))
    .sort((a, b) => b.revenue - a.revenue);
}

/** The store's overview from its own records: the reference for what the service's answer means. */
export function computeOverview(
  range: StatisticsRange,
  invoices: readonly Invoice[],
  products: readonly Product[],
  customers: readonly Customer[],
  categories: readonly ProductCategory[],
): StatisticsOverview {
  const days = daysInRange(range.from, range.to);
  const previousTo = addDays(range.from, -1);
  const previousFrom = addDays(previousTo, -(days - 1));
  const rules = { productOf: productLookup(products), categoryKeyOf, categoryId: range.categoryId };
  const current = periodSales(invoices, range.from, range.to, rules);
  const previous = periodSales(invoices, previousFrom, previousTo, rules);
  const nameOf = categoryNaming(categories);
  const inFilter = range.categoryId === null ? products : products.filter((product) => categoryKeyOf(product) === range.categoryId);
  return {
    from: range.from,
    to: range.to,
    previousFrom,
    previousTo,
    categoryId: range.categoryId,
    revenue: roundCents(sumOf(current.sales.map((sale) => sale.revenue))),
    previousRevenue: roundCents(sumOf(previous.sales.map((sale) => sale.revenue))),
    transactions: current.sales.length,
    previousTransactions: previous.sales.length,
    unitsSold: sumOf(current.unitsBySku.values()),
    previousUnitsSold: sumOf(previous.unitsBySku.values()),
    categories: categorySales(current.categoryRevenue, previous.categoryRevenue, nameOf),
    ...marketsOf(current.sales, customers),
    inventory: inventoryRiskOf(inFilter, { days, unitsBySku: current.unitsBySku, categoryKeyOf, categoryNameOf: nameOf }),
  };
}
