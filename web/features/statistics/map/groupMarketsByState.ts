import { roundCents } from '../../../core/money/roundCents';
import type { MarketSales } from '../model/StatisticsOverview';

export interface StateMarkets {
  /** Upper-case code. */
  state: string;
  revenue: number;
  transactions: number;
  /** The cities' customer counts added up. */
  customers: number;
  /** Largest sales first. */
  cities: MarketSales[];
}

const byRevenue = (a: { revenue: number }, b: { revenue: number }) => b.revenue - a.revenue;

/** The markets with a state, by state, largest sales first. */
export function groupMarketsByState(markets: readonly MarketSales[]): StateMarkets[] {
  const byState = new Map<string, StateMarkets>();
  for (const market of markets) {
    const state = market.state?.trim().toUpperCase();
    if (!state) continue;
    const group = byState.get(state) ?? { state, revenue: 0, transactions: 0, customers: 0, cities: [] };
    group.revenue = roundCents(group.revenue + market.revenue);
    group.transactions += market.transactions;
    group.customers += market.customers;
    group.cities.push(market);
    byState.set(state, group);
  }
  const states = [...byState.values()];
  for (const group of states) group.cities.sort(byRevenue);
  return states.sort(byRevenue);
}

/** The home state when it sold, else the top-selling state, else none: the state the map opens on. */
export function initialMapState(states: readonly StateMarkets[], homeState: string): string | null {
  const home = homeState.trim().toUpperCase();
  const selling = states.filter((group) => group.revenue > 0);
  return (selling.find((group) => group.state === home) ?? selling[0])?.state ?? null;
}
