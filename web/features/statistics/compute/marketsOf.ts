import type { Customer } from '../../customers/index';
import type { MarketSales } from '../model/StatisticsOverview';
import type { Sale } from './periodSales';
import { roundCents } from './roundings';
import { MAX_MARKETS } from './statisticsLimits';

export interface Markets {
  markets: MarketSales[];
  unassignedMarketRevenue: number;
  unassignedMarketTransactions: number;
}

/** The customer of a sale: by id, else by name or company, the later customer winning. */
function customerFinder(customers: readonly Customer[]): (sale: Sale) => Customer | undefined {
  const byId = new Map(customers.map((customer) => [customer.id, customer]));
  const byName = new Map<string, Customer>();
  for (const customer of customers) {
    byName.set(customer.name, customer);
    if (customer.company) byName.set(customer.company, customer);
  }
  return ({ invoice }) => (invoice.customerId ? byId.get(invoice.customerId) : undefined) ?? byName.get(invoice.customerName);
}

/** Sales by the customer's city and state; sales without a city are counted apart. */
export function marketsOf(sales: readonly Sale[], customers: readonly Customer[]): Markets {
  const customerOf = customerFinder(customers);
  const byKey = new Map<string, MarketSales & { customerIds: Set<string> }>();
  let unassignedMarketRevenue = 0;
  let unassignedMarketTransactions = 0;
  for (const sale of sales) {
    const customer = customerOf(sale);
    const city = customer?.location.trim() ?? '';
    if (!customer || !city) {
      unassignedMarketRevenue += sale.revenue;
      unassignedMarketTransactions += 1;
      continue;
    }
    const state = customer.state.trim() || null;
    const key = `${city}|${state ?? ''}`;
    const market = byKey.get(key) ?? { city, state, customers: 0, transactions: 0, revenue: 0, customerIds: new Set<string>() };
    market.customerIds.add(customer.id);
    market.customers = market.customerIds.size;
    market.transactions += 1;
    market.revenue = roundCents(market.revenue + sale.revenue);
    byKey.set(key, market);
  }
  const markets = [...byKey.values()]
    .sort((a, b) => b.revenue - a.revenue)
    .slice(0, MAX_MARKETS)
    .map(({ customerIds: _ids, ...market }) => market);
  return { markets, unassignedMarketRevenue: roundCents(unassignedMarketRevenue), unassignedMarketTransactions };
}
