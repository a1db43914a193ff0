// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { CustomerInput } from './Customer';
import { customerToWire } from './customerToWire';
import { customerFromWire } from './customerFromWire';
import type { CustomerRecord } from './CustomerRecord';

const record = (overrides: Partial<CustomerRecord> = {}): CustomerRecord => ({
  id: 'c-1',
  name: 'Dana Whitfield',
  company: 'Whitfield Builders',
  email: 'dana@example.com',
  phone: '+1 207 555-0141',
  city: 'Portland',
  state: 'ME',
  address: '14 Commercial St',
  status: 'ACTIVE',
  ...overrides,
});

const input = (overrides: Partial<CustomerInput> = {}): CustomerInput => ({
  name: 'Dana Whitfield',
  company: 'Whitfield Builders',
  email: 'dana@example.com',
  phone: '+1 207 555-0141',
  location: 'Portland',
  address: '14 Commercial St',
  state: 'ME',
  status: 'Active',
  ...overrides,
});

describe('customerFromWire', () => {
  it('maps every field, the city into location, with no invoices yet', () => {
    expect(customerFromWire(record())).toEqual({
      id: 'c-1',
      name: 'Dana Whitfield',
      company: 'Whitfield Builders',
      email: 'dana@example.com',
      phone: '+1 207 555-0141',
      location: 'Portland',
      address: '14 Commercial St',
      state: 'ME',
      status: 'Active',
      totalInvoices: 0,
    });
  });

  it('reads nulls and missing fields as empty text', () => {
    const bare = customerFromWire({ id: 'c-2', name: null, company: null, email: null, phone: null, city: null, state: null, address: null });
    expect(bare).toMatchObject({ name: '', company: '', email: '', phone: '', location: '', state: '', address: '' });
    expect(customerFromWire({ id: 'c-3', name: 'Bare' })).toMatchObject({ company: '', location: '', status: 'Active' });
  });

  it.each([
    ['ACTIVE', 'Active'],
    ['INACTIVE', 'Inactive'],
    ['inactive', 'Active'],
    ['ARCHIVED', 'Active'],
    [null, 'Active'],
    [undefined, 'Active'],
  ] as const)('status %s reads as %s', (status, expected) => {
    expect(customerFromWire(record({ status })).status).toBe(expected);
  });
});

describe('customerToWire', () => {
  it('trims every text and keeps the documented key order', () => {
    const body = customerToWire(input({ name: '  Dana  ', email: ' dana@example.com ', location: ' Portland ' }));
    expect(Object.keys(body)).toEqual(['name', 'company', 'status', 'email', 'phone', 'city', 'state', 'address']);
    expect(body).toMatchObject({ name: 'Dana', email: 'dana@example.com', city: 'Portland' });
  });

  it.each([
    ['a blank company', { company: '   ' }, { company: null }],
    ['an empty e-mail, phone, city, state and address', { email: '', phone: ' ', location: '', state: '', address: '  ' }, { email: null, phone: null, city: null, state: null, address: null }],
    ['status Inactive', { status: 'Inactive' as const }, { status: 'INACTIVE' }],
    ['status Active', { status: 'Active' as const }, { status: 'ACTIVE' }],
  ])('%s', (_name, overrides, expected) => {
    expect(customerToWire(input(overrides))).toMatchObject(expected);
  });

  it('sends null for a company that is absent', () => {
    const { company: _company, ...withoutCompany } = input();
    expect(customerToWire(withoutCompany as CustomerInput).company).toBeNull();
  });
});
