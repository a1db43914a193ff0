// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Location } from './Location';
import { locationToStore } from './locationToStore';
import type { Store } from './Store';

const base = { id: 'loc-1', name: 'Harbor Main Store' };

describe('locationToStore', () => {
  it.each<{ title: string; location: Location; store: Partial<Store>; absent?: (keyof Store)[] }>([
    {
      title: 'a full location',
      location: { ...base, address_line1: '12 Wharf Street', city: 'Portland', state: 'ME', postal_code: '04101', phone: '(207) 555-0142', is_primary: true },
      store: {
        id: 'loc-1',
        apiLocationId: 'loc-1',
        name: 'Harbor Main Store',
        shortName: 'Harbor',
        location: 'Portland, ME',
        state: 'ME',
        warehouse: 'Central',
        inventoryFactor: 1,
        revenueFactor: 1,
        isPrimary: true,
        address: '12 Wharf Street · Portland, ME, 04101',
        phone: '(207) 555-0142',
      },
    },
    {
      title: 'a padded lower-case state stays raw in the place line, trimmed and upper-cased as the code',
      location: { ...base, city: 'Bangor', state: ' me ' },
      store: { location: 'Bangor,  me ', state: 'ME', address: 'Bangor,  me ' },
    },
    { title: 'no city or state: empty place, no address', location: { ...base, city: null, state: '' }, store: { location: '' }, absent: ['address', 'state', 'phone'] },
    { title: 'only a first address line', location: { ...base, address_line1: '5 Mill Road' }, store: { location: '', address: '5 Mill Road' } },
    { title: 'a blank state gives no code', location: { ...base, city: 'Erie', state: '  ' }, store: { location: 'Erie,   ' }, absent: ['state'] },
    { title: 'a one-word name is its own short name', location: { id: 'x', name: 'Outlet' }, store: { shortName: 'Outlet', isPrimary: false } },
    { title: 'several blanks between words', location: { id: 'x', name: 'North   Branch  Two' }, store: { shortName: 'North' } },
    { title: 'an archived location is mapped like any other', location: { ...base, archived_at: '2026-01-01T00:00:00Z' }, store: { id: 'loc-1' } },
  ])('$title', ({ location, store, absent = [] }) => {
    const mapped = locationToStore(location);
    expect(mapped).toMatchObject(store);
    for (const key of absent) expect(mapped).not.toHaveProperty(key);
  });
});
