import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SectionIntent } from '../../../core/suite/SectionIntent';
import { renderInSuite } from '../../../core/suite/testing/renderInSuite';
import type { TransitService } from '../api/TransitService';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitMovement } from '../model/TransitMovement';
import { TransitProvider } from '../provider/TransitProvider';
import { aBalance, REPAIR, WARRANTY } from '../testing/transitFixtures';
import { TransitSection } from './TransitSection';

const NOW = new Date('2026-03-20T12:00:00Z');
const daysAgo = (days: number) => new Date(NOW.getTime() - days * 86_400_000).toISOString();
const movement = (id: string, destination: string, days: number): TransitMovement => ({
  id,
  tenant_id: 't',
  tenant_inventory_id: 'QMH-1541',
  source: REPAIR.id,
  destination,
  quantity: 1,
  actor: 'sam',
  serials: null,
  created_at: daysAgo(days),
});

// Holdings last moved 30, 7, 6 and 0 days before the pinned clock; two movements either side of a week.
const service: TransitService = {
  listLocations: async () => [REPAIR, WARRANTY],
  listBalances: async () => [aBalance('QMH-1042', REPAIR.id, 2, daysAgo(7)), aBalance('QMH-0884', WARRANTY.id, 3, daysAgo(6)), aBalance('QMH-1541', REPAIR.id, 1, daysAgo(0)), aBalance('QMH-2310', WARRANTY.id, 1, daysAgo(30))],
  listMovements: async () => [movement('mv-new', INVENTORY_ENDPOINT, 7), movement('mv-old', WARRANTY.id, 8)],
  createLocation: async () => REPAIR,
  renameLocation: async () => REPAIR,
  deleteLocation: async () => undefined,
  move: async () => movement('mv-x', INVENTORY_ENDPOINT, 0),
};

const withTransit = (children: ReactNode) => renderInSuite(<TransitProvider service={service}>{children}</TransitProvider>);

async function openSection(intent: SectionIntent | null = null) {
  const onIntentHandled = vi.fn();
  const view = withTransit(<TransitSection intent={intent} onIntentHandled={onIntentHandled} />);
  await screen.findByText('Cordless Impact Driver');
  return { ...view, onIntentHandled };
}

const rowOf = (name: string) => screen.getByText(name).closest('tr')!;
const tabs = () => screen.getByRole('tablist', { name: 'Transit view' });
const selectedTab = () => within(tabs()).getByRole('tab', { selected: true }).textContent;

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ now: NOW, toFake: ['Date'] });
});
afterEach(() => vi.useRealTimers());

describe('the transit section', () => {
  it('counts the metrics and marks a holding idle for 7 days stale, not one idle for 6', async () => {
    await openSection();
    expect(screen.getByText('Units in transit').closest('.metric')?.textContent).toContain('7');
    expect(screen.getByText('Back to stock this week').closest('.metric')?.textContent).toContain('1 unit');
    expect(screen.getByText('1 movement in 7 days')).toBeTruthy();
    expect(within(rowOf('Cordless Impact Driver')).getByText('Idle 7 days').className).toContain('transit-stale');
    expect(within(rowOf('All-Terrain Tire 265/70R17')).getByText('Idle 6 days').className).not.toContain('transit-stale');
    expect(within(rowOf('Safety Gloves, Large')).getByText('Moved today')).toBeTruthy();
  });

  // The tabs count what their filters keep: idle ages count from the day on, a period keeps what is younger.
  it.each([
    { filter: 'Time in transit', value: '7', tab: 'In transit', before: 4, after: 2 },
    { filter: 'Time in transit', value: '30', tab: 'In transit', before: 4, after: 1 },
    { filter: 'Period', value: '7', tab: 'Movement history', before: 2, after: 0 },
  ])('filters at exactly the boundary day with "$filter" at $value', async ({ filter, value, tab, before, after }) => {
    await openSection();
    const tabOf = () => within(tabs()).getByRole('tab', { name: new RegExp(tab) });
    fireEvent.click(tabOf());
    expect(tabOf().textContent).toBe(`${tab}${before}`);
    fireEvent.change(screen.getByRole('combobox', { name: filter }), { target: { value } });
    await waitFor(() => expect(tabOf().textContent).toBe(`${tab}${after}`));
  });

  it.each([
    { action: 'show-shipment' as const, tab: 'Movement history' },
    { action: 'filter-in-transit' as const, tab: 'In transit' },
  ])('$action opens the tab "$tab" and clears the search, keeping the other filters', async ({ action, tab }) => {
    const { rerender, onIntentHandled } = await openSection();
    fireEvent.click(within(tabs()).getByRole('tab', { name: new RegExp(action === 'show-shipment' ? 'In transit' : 'Movement history') }));
    fireEvent.change(screen.getByRole('searchbox', { name: 'Search product or SKU' }), { target: { value: 'tire' } });
    const locationCards = () => screen.getByRole('tablist', { name: 'Filter by location' });
    fireEvent.click(within(locationCards()).getByRole('tab', { name: /Supplier warranty/ }));
    rerender(
      <TransitProvider service={service}>
        <TransitSection intent={{ section: 'transit', action }} onIntentHandled={onIntentHandled} />
      </TransitProvider>,
    );
    await waitFor(() => expect(onIntentHandled).toHaveBeenCalledTimes(1));
    expect(selectedTab()).toContain(tab);
    expect(screen.getByRole('searchbox', { name: 'Search product or SKU' })).toHaveProperty('value', '');
    expect(within(locationCards()).getByRole('tab', { selected: true }).textContent).toContain('Supplier warranty');
  });
});
