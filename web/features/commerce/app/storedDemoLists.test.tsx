import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { unreadableStoredLists } from '../../../core/testing/unreadableStoredLists';
import { FailureBoundary } from '../../../core/ui/FailureBoundary';
import { COMMERCE_KEYS } from '../api/commerceKeys';
import { COMMERCE_DEMO_PRODUCTS } from '../demo/demoCatalogue';
import { COMMERCE_DEMO_ORDERS, COMMERCE_DEMO_PROMOTIONS } from '../operations/demoOperations';
import { STORED_ORDER, STORED_PRODUCT, STORED_PROMOTION } from '../operations/storedDemoRecords';
import { CommerceFailure } from './CommerceFailure';
import { EcommerceApp } from './EcommerceApp';
import { mergeSeedsById } from './mergeSeedsById';

beforeEach(() => localStorage.clear());

const LISTS = [
  {
    key: COMMERCE_KEYS.products,
    seeds: COMMERCE_DEMO_PRODUCTS,
    record: STORED_PRODUCT,
    good: { ...COMMERCE_DEMO_PRODUCTS[0]!, id: 'QMH-5100', title: 'Torque Wrench' },
    wrongTypes: { stock: null, price: '12.50' },
    name: 'title',
  },
  {
    key: COMMERCE_KEYS.promotions,
    seeds: COMMERCE_DEMO_PROMOTIONS,
    record: STORED_PROMOTION,
    good: { ...COMMERCE_DEMO_PROMOTIONS[3]!, id: 'P-9', title: 'Rainy Day Deals' },
    wrongTypes: { minSpend: 'free', image: 42 },
    name: 'title',
  },
  {
    key: COMMERCE_KEYS.orders,
    seeds: COMMERCE_DEMO_ORDERS,
    record: STORED_ORDER,
    good: { ...COMMERCE_DEMO_ORDERS[0]!, id: '#QMH-20001', customer: 'Jo Reyes' },
    wrongTypes: { status: 'Lost', store: 'south', total: null },
    name: 'customer',
  },
] as const;

const cases = LISTS.flatMap((list) => unreadableStoredLists({ ...list, seed: list.seeds[1] }).map((entry) => ({ ...entry, list })));

describe('stored demo records the pages cannot show', () => {
  it.each(cases.map((entry) => ({ ...entry, key: entry.list.key })))('$key holding $what: the demo records, then the readable ones', ({ list, stored, keepsGood }) => {
    localStorage.setItem(list.key, stored);
    const record = list.record as typeof STORED_PRODUCT;
    expect(mergeSeedsById(list.key, list.seeds as never, record)).toEqual([...list.seeds, ...(keepsGood ? [list.good] : [])]);
  });

  it('opens on its dashboard and lists the products, with a product of no stock and a null order stored', async () => {
    localStorage.setItem(COMMERCE_KEYS.products, JSON.stringify([{ ...COMMERCE_DEMO_PRODUCTS[0], stock: null }, null]));
    localStorage.setItem(COMMERCE_KEYS.orders, JSON.stringify([null, { id: '#QMH-1', customer: 'Nobody' }]));
    render(<EcommerceApp />);
    expect(await screen.findByRole('heading', { level: 1, name: /team$/ })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Products' }));
    expect(screen.getAllByText('Cordless Impact Driver').length).toBeGreaterThan(0);
  });
});

describe('a screen of the app that fails', () => {
  const Failing = (): never => {
    throw new Error('Cannot read properties of null');
  };

  it('shows what happened with a way back and a way to try again, not an empty window', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const onExit = vi.fn();
    let fails = true;
    const Screen = () => (fails ? <Failing /> : <p>Back on its feet</p>);
    render(
      <FailureBoundary fallback={(retry) => <CommerceFailure onExit={onExit} onRetry={retry} />}>
        <Screen />
      </FailureBoundary>,
    );
    expect(screen.getByRole('alert').textContent).toContain('The e-commerce app couldn’t show this screen');
    await userEvent.click(screen.getByRole('button', { name: 'Back to Workspace' }));
    expect(onExit).toHaveBeenCalledTimes(1);
    fails = false;
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(screen.getByText('Back on its feet')).toBeTruthy();
  });
});
