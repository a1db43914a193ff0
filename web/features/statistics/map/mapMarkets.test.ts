// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { MarketSales } from '../model/StatisticsOverview';
import { cityCoordinates } from './cityCoordinates';
import { CITY_COORDINATES } from './cityCoordinateTable';
import { groupMarketsByState, initialMapState } from './groupMarketsByState';

const market = (city: string, state: string | null, revenue: number, customers = 1): MarketSales => ({ city, state, customers, transactions: 1, revenue });

describe('markets by state', () => {
  it('joins a state written in lower case with blanks, sums it, and leaves out markets without a state', () => {
    const states = groupMarketsByState([market('Erie', 'PA', 10.105), market('Austin', 'TX', 50), market('Pittsburgh', ' pa ', 60.1, 2), market('Nowhere', ' ', 99)]);
    expect(states.map(({ state, revenue, customers, transactions }) => [state, revenue, customers, transactions])).toEqual([
      ['PA', 70.21, 3, 2],
      ['TX', 50, 1, 1],
    ]);
    expect(states[0].cities.map((city) => city.city)).toEqual(['Pittsburgh', 'Erie']);
  });

  it.each<{ title: string; markets: MarketSales[]; home: string; opens: string | null }>([
    { title: 'the home state that sold', markets: [market('Austin', 'TX', 500), market('Philadelphia', 'PA', 10)], home: 'PA', opens: 'PA' },
    { title: 'the top state when home sold nothing', markets: [market('Austin', 'TX', 500), market('Dallas', 'TX', 5), market('Boston', 'MA', 20)], home: 'pa ', opens: 'TX' },
    { title: 'a home state written in lower case', markets: [market('Austin', 'TX', 500), market('Erie', 'PA', 1)], home: ' pa', opens: 'PA' },
    { title: 'the whole country without sales', markets: [], home: 'PA', opens: null },
    { title: 'the whole country when every state sold 0', markets: [market('Erie', 'PA', 0)], home: 'PA', opens: null },
  ])('the map opens on $title', ({ markets, home, opens }) => {
    expect(initialMapState(groupMarketsByState(markets), home)).toBe(opens);
  });
});

describe('city coordinates', () => {
  it('holds 209 cities, 56 of them in Pennsylvania', () => {
    const keys = Object.keys(CITY_COORDINATES);
    expect([keys.length, keys.filter((key) => key.endsWith('|pa')).length]).toEqual([209, 56]);
  });

  it.each([
    ['Philadelphia', 'PA', true],
    ['  PORTLAND ', ' me', true],
    ['Portland', 'OR', true],
    ['Smalltown', 'PA', false],
  ])('%s, %s is placed: %s', (city, state, placed) => {
    const found = cityCoordinates(city, state);
    expect(found !== null).toBe(placed);
    if (found) expect(Math.abs(found[0])).toBeLessThan(90);
  });

  it('tells the two Portlands apart', () => {
    expect(cityCoordinates('Portland', 'ME')![1]).toBeGreaterThan(cityCoordinates('Portland', 'OR')![1]);
  });
});
