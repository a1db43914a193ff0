// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { formatLocationAddress, locationInput, locationToForm } from './locationForms';
import { EMPTY_LOCATION_FORM, type WorkspaceLocation } from './workspaceLocation';

const stored = (fields: Partial<WorkspaceLocation>): WorkspaceLocation => ({
  id: 'l1',
  name: 'North Branch',
  address_line1: null,
  city: null,
  state: null,
  postal_code: null,
  phone: null,
  is_primary: false,
  archived_at: null,
  ...fields,
});

describe('formatLocationAddress', () => {
  it.each<[string, Partial<WorkspaceLocation>, string]>([
    ['a full address', { address_line1: '88 Forest Avenue', city: 'Bangor', state: 'ME', postal_code: '04401' }, '88 Forest Avenue · Bangor, ME 04401'],
    ['a state only', { state: 'ME' }, 'ME'],
    ['a city and ZIP code', { city: 'Bangor', postal_code: '04401' }, 'Bangor, 04401'],
    ['a street only', { address_line1: '1 Pier Way' }, '1 Pier Way'],
    ['nothing', {}, ''],
  ])('%s', (_, fields, expected) => {
    expect(formatLocationAddress(stored(fields))).toBe(expected);
  });
});

describe('locationInput', () => {
  it('trims every field and sends an empty one as null', () => {
    expect(locationInput({ ...EMPTY_LOCATION_FORM, name: ' North ', address_line1: '   ', city: ' Bangor ', state: 'ME' })).toEqual({
      name: 'North',
      address_line1: null,
      city: 'Bangor',
      state: 'ME',
      postal_code: null,
      phone: null,
    });
  });
});

describe('locationToForm', () => {
  it.each([
    ['Pennsylvania', 'PA'],
    ['pa', 'PA'],
    [' TX ', 'TX'],
    ['Ontario', 'Ontario'],
    [null, ''],
  ])('opens the state %j as %j, and nulls as empty text', (state, expected) => {
    const form = locationToForm(stored({ state, phone: null, address_line1: '1 Main St' }));
    expect(form.state).toBe(expected);
    expect(form.phone).toBe('');
    expect(form.address_line1).toBe('1 Main St');
  });
});
