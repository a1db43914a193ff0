// One table for both statistics services: the one computing in the page in Vitest, the service's against the stand-in.
import { expect } from 'vitest';
import { serviceContract } from '../../../../core/service/testing/serviceContract';
import { STOCK_RISK_STATUSES, type StatisticsOverview } from '../../model/StatisticsOverview';
import { localDateIso } from '../../../../core/dates/localDateIso';
import { addDays } from '../../model/statisticsPeriods';
import type { StatisticsService } from '../StatisticsService';

/** The last 365 days, so the sample sales fall in it whatever the date. */
const wholeYear = () => {
  const to = localDateIso(new Date());
  return { from: addDays(to, -364), to, categoryId: null };
};
const cents = (value: number) => Math.round(value * 100);
const sumOf = (values: number[]) => values.reduce((sum, value) => sum + value, 0);

/** The year's overview, which the cases need to have sold something to mean anything. */
async function yearWithSales(service: StatisticsService): Promise<StatisticsOverview> {
  const overview = await service.overview(wholeYear());
  expect(overview.transactions).toBeGreaterThan(0);
  return overview;
}

export function statisticsContract(title: string, fresh: () => Promise<StatisticsService>): void {
  serviceContract<StatisticsService>(title, fresh, [
    {
      title: 'an overview names its range and the period of as many days before it',
      act: async (service) => {
        const overview = await service.overview({ from: '2026-03-01', to: '2026-03-10', categoryId: null });
        expect(overview).toMatchObject({ from: '2026-03-01', to: '2026-03-10', previousFrom: '2026-02-19', previousTo: '2026-02-28', categoryId: null });
      },
      outcome: 'done',
    },
    {
      title: 'the categories’ sales add up to the revenue, now and before',
      act: async (service) => {
        const overview = await yearWithSales(service);
        expect(sumOf(overview.categories.map((category) => cents(category.revenue)))).toBeCloseTo(cents(overview.revenue), -1);
        expect(sumOf(overview.categories.map((category) => cents(category.previousRevenue)))).toBeCloseTo(cents(overview.previousRevenue), -1);
        expect(overview.categories.map((category) => category.revenue)).toEqual([...overview.categories.map((category) => category.revenue)].sort((a, b) => b - a));
      },
      outcome: 'done',
    },
    {
      title: 'one category’s overview is its share of the whole, its stock only its own',
      act: async (service) => {
        const whole = await yearWithSales(service);
        const top = whole.categories.find((category) => category.categoryId !== null && category.revenue > 0);
        expect(top).toBeDefined();
        const one = await service.overview({ ...wholeYear(), categoryId: top!.categoryId });
        expect(one).toMatchObject({ categoryId: top!.categoryId, revenue: top!.revenue });
        expect(one.inventory.items.every((item) => item.categoryId === top!.categoryId)).toBe(true);
      },
      outcome: 'done',
    },
    {
      title: 'the stock at risk: each product counted once, at most ten shown, the most urgent first',
      act: async (service) => {
        const { inventory } = await yearWithSales(service);
        expect(inventory.items.length).toBeLessThanOrEqual(10);
        expect(inventory.lowStock + inventory.slowMoving).toBeLessThanOrEqual(inventory.totalProducts);
        const urgency = inventory.items.map((item) => STOCK_RISK_STATUSES.indexOf(item.status));
        expect(urgency).toEqual([...urgency].sort((a, b) => a - b));
      },
      outcome: 'done',
    },
    {
      title: 'the categories an overview names are among those listed',
      act: async (service) => {
        const [overview, categories] = await Promise.all([yearWithSales(service), service.listCategories()]);
        const listed = new Set(categories.map((category) => category.id));
        for (const category of overview.categories) if (category.categoryId !== null) expect(listed).toContain(category.categoryId);
      },
      outcome: 'done',
    },
  ]);
}
