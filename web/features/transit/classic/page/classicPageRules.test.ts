// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicTransitLocation } from '../../model/ClassicTransitLocation';
import type { ClassicTransitMovement } from '../../model/ClassicTransitMovement';
import { moveProblem } from '../move/moveProblem';
import { classicEndpointName } from './classicEndpointName';
import { betweenProblem, movableQuantity, returnProblem } from './classicMoveChecks';
import { receiptAfterMove, receiptOfMovement } from './classicReceipts';
import { overviewProductName } from './overviewProductName';

const location = (location_id: string, name: string): ClassicTransitLocation => ({ location_id, name, is_builtin: false, created_at: '', updated_at: '' });
const LOCATIONS = [location('loc-repair', 'Repair'), location('loc-dock', 'Dock')];

describe('the older transit page forms', () => {
  it.each([
    { typed: '2.7', expected: 2 },
    { typed: '1', expected: 1 },
    { typed: '0.5', expected: null },
    { typed: '-3', expected: null },
    { typed: '', expected: null },
    { typed: 'abc', expected: null },
    { typed: 'Infinity', expected: null },
  ])('takes $typed as $expected unit(s)', ({ typed, expected }) => expect(movableQuantity(typed)).toBe(expected));

  const ready = { productId: ' p1 ', sourceId: 'loc-repair', quantity: '1' };
  it.each([
    { title: 'a blank product first', form: { ...ready, productId: '  ', sourceId: '' }, expected: 'Enter a product ID.' },
    { title: 'no source', form: { ...ready, sourceId: '', quantity: '0' }, expected: 'Select a source transit location.' },
    { title: 'half a unit', form: { ...ready, quantity: '0.5' }, expected: 'Enter a quantity of 1 or more.' },
    { title: 'nothing wrong', form: ready, expected: null },
  ])('Move to Inventory refuses $title', ({ form, expected }) => expect(returnProblem(form)).toBe(expected));

  const between = { ...ready, destinationId: 'loc-dock' };
  it.each([
    { title: 'a blank product first', form: { ...between, productId: '', destinationId: '' }, expected: 'Enter a product ID.' },
    { title: 'no destination', form: { ...between, destinationId: '' }, expected: 'Select both a source and a destination location.' },
    { title: 'no source', form: { ...between, sourceId: '' }, expected: 'Select both a source and a destination location.' },
    { title: 'the same location twice before the quantity', form: { ...between, destinationId: 'loc-repair', quantity: '0' }, expected: 'Source and destination must be different locations.' },
    { title: 'a quantity below 1', form: { ...between, quantity: '0' }, expected: 'Enter a quantity of 1 or more.' },
    { title: 'nothing wrong', form: between, expected: null },
  ])('Move Between Locations refuses $title', ({ form, expected }) => expect(betweenProblem(form)).toBe(expected));
});

describe('endpoint names', () => {
  it.each([
    { endpoint: 'INVENTORY', expected: 'Inventory' },
    { endpoint: 'loc-dock', expected: 'Dock' },
    { endpoint: 'loc-deleted', expected: 'loc-deleted' },
  ])('names $endpoint "$expected"', ({ endpoint, expected }) => expect(classicEndpointName(endpoint, LOCATIONS)).toBe(expected));

  it("takes the product's name from the overview, else its id", () => {
    const overview = {
      locations: [
        { location_id: 'loc-repair', name: 'Repair', is_builtin: true, items: [] },
        { location_id: 'loc-dock', name: 'Dock', is_builtin: false, items: [{ product_id: 'p1', product_name: 'Drill', in_transit_quantity: 2 }] },
      ],
    };
    expect([overviewProductName(overview, 'p1'), overviewProductName(overview, 'p2')]).toEqual(['Drill', 'p2']);
  });
});

describe('the receipts the older page prints', () => {
  const movement: ClassicTransitMovement = {
    movement_id: 'ab12cd34',
    product_id: 'p1',
    source: 'loc-repair',
    destination: 'loc-dock',
    quantity: 2,
    actor: 'sam@example.com',
    created_at: '2025-06-01T09:00:00Z',
    available_quantity: 0,
    in_transit_quantity: 0,
  };
  const ends = { from: 'Repair', to: 'Dock', productName: 'Drill' };
  const now = new Date('2026-01-02T23:30:00Z');

  it("numbers a fresh move's receipt with today's UTC day and leaves it unsigned", () => {
    expect(receiptAfterMove(movement, ends, now)).toEqual({
      receipt_number: 'TR-20260102-AB12CD',
      date: '2025-06-01T09:00:00Z',
      from_location: 'Repair',
      to_location: 'Dock',
      items: [{ product_id: 'p1', product_name: 'Drill', quantity: 2, unit_cost: 0 }],
    });
  });

  it("numbers a past movement's receipt with its own day and signs it with its actor", () => {
    expect(receiptOfMovement(movement, ends, now)).toMatchObject({ receipt_number: 'TR-20250601-AB12CD', prepared_by: 'sam@example.com' });
  });

  it('dates a receipt now when the movement has no time', () => {
    expect(receiptAfterMove({ ...movement, created_at: '' }, ends, now).date).toBe(now.toISOString());
  });
});

describe('a move to transit is checked before it is sent', () => {
  it.each([
    { location: '', quantity: 1, available: 5, problem: 'Select a transit location.' },
    { location: 'l1', quantity: '' as const, available: 5, problem: 'Quantity must be a whole number of at least 1.' },
    { location: 'l1', quantity: 0, available: 5, problem: 'Quantity must be a whole number of at least 1.' },
    { location: 'l1', quantity: 1.5, available: 5, problem: 'Quantity must be a whole number of at least 1.' },
    { location: 'l1', quantity: 2, available: 1, problem: 'Only 1 unit available to move.' },
    { location: 'l1', quantity: 6, available: 5, problem: 'Only 5 units available to move.' },
    { location: 'l1', quantity: 5, available: 5, problem: null },
  ])('$quantity of $available to "$location"', ({ location, quantity, available, problem }) => {
    expect(moveProblem(location, quantity, available)).toBe(problem);
  });
});
