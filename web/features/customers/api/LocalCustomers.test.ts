import { beforeEach, describe, expect, it } from 'vitest';
import { WorkspaceStore, workspaceStoreKey } from '../../../core/demo/WorkspaceStore';
import type { Customer, CustomerInput } from '../model/Customer';
import { DEMO_CUSTOMERS } from './demoCustomers';
import { LocalCustomers } from './LocalCustomers';

const KEY = workspaceStoreKey('workspace');

const input = (overrides: Partial<CustomerInput> = {}): CustomerInput => ({
  name: 'Wren Albright',
  company: '',
  email: 'wren@example.com',
  phone: '+1 215 555-0999',
  location: 'Erie',
  address: '',
  state: 'PA',
  status: 'Active',
  ...overrides,
});

const stored = (): Customer[] => JSON.parse(localStorage.getItem(KEY)!).data.customers;

let service: LocalCustomers;

beforeEach(() => {
  localStorage.clear();
  service = new LocalCustomers(DEMO_CUSTOMERS);
});

describe('LocalCustomers seed', () => {
  it('holds 20 active and 4 inactive Pennsylvania customers with 256 invoices, in the cities of the sample', async () => {
    const customers = await service.list();
    expect(customers).toHaveLength(24);
    expect(customers.filter((customer) => customer.status === 'Active')).toHaveLength(20);
    expect(customers.reduce((sum, customer) => sum + customer.totalInvoices, 0)).toBe(256);
    expect(new Set(customers.map((customer) => customer.state))).toEqual(new Set(['PA']));
    const perCity = Object.fromEntries(['Philadelphia', 'Pittsburgh', 'Allentown', 'Harrisburg', 'Erie'].map((city) => [city, customers.filter((c) => c.location === city).length]));
    expect(perCity).toEqual({ Philadelphia: 7, Pittsburgh: 6, Allentown: 4, Harrisburg: 4, Erie: 3 });
  });

  it('is written into the workspace store beside its other fields, and a stored list that is not an array is replaced by it', async () => {
    new WorkspaceStore('workspace').update(() => ({ audits: ['kept'], customers: { broken: true } }));
    await service.list();
    const data = JSON.parse(localStorage.getItem(KEY)!).data;
    expect(data.audits).toEqual(['kept']);
    expect(data.customers).toHaveLength(24);
  });
});

describe('LocalCustomers create', () => {
  it('numbers after the highest id and puts the new customer first with its e-mail trimmed', async () => {
    const created = await service.create(input({ email: '  wren@example.com ' }));
    expect(created).toMatchObject({ id: 'CUST-0402', email: 'wren@example.com', totalInvoices: 0 });
    expect(created.matchedExisting).toBeUndefined();
    expect(stored()[0].id).toBe('CUST-0402');
  });

  it.each([
    ['others than the highest', ['CUST-0198', 'CUST-0385'], 'CUST-0402'],
    ['the highest', ['CUST-0401'], 'CUST-0393'],
    ['a customer added before', ['CUST-0214', 'added'], 'CUST-0402'],
  ])('numbers one above the highest stored id after deleting %s', async (_name, deleted, expected) => {
    const added = await service.create(input());
    for (const id of deleted) await service.delete(id === 'added' ? added.id : id);
    if (!deleted.includes('added')) await service.delete(added.id);
    const next = await service.create(input({ email: 'next@example.com' }));
    expect(next.id).toBe(expected);
    expect(stored().filter((customer) => customer.id === next.id)).toHaveLength(1);
  });

  it('counts ids without a number as 0', async () => {
    new WorkspaceStore('workspace').update(() => ({ customers: [{ ...DEMO_CUSTOMERS[0], id: 'imported' }] }));
    expect((await service.create(input())).id).toBe('CUST-0001');
  });

  it('answers the stored customer for an e-mail in another case with blanks, and writes nothing', async () => {
    await service.list();
    const before = localStorage.getItem(KEY);
    const matched = await service.create(input({ name: 'Someone Else', email: '  LAURA.PENNING@example.com ' }));
    expect(matched).toMatchObject({ id: 'CUST-0198', name: 'Laura Penning', matchedExisting: true });
    expect(localStorage.getItem(KEY)).toBe(before);
  });

  it('adds customers without e-mail again and again', async () => {
    await service.create(input({ email: '' }));
    await service.create(input({ email: '  ' }));
    expect(stored()).toHaveLength(26);
  });
});

describe('LocalCustomers update and delete', () => {
  it('overlays the given fields in place', async () => {
    const [first] = await service.list();
    const updated = await service.update('CUST-0198', { ...first, location: 'Erie', status: 'Inactive' });
    expect(updated).toMatchObject({ id: 'CUST-0198', location: 'Erie', status: 'Inactive', totalInvoices: 1 });
    expect(stored()[0]).toEqual(updated);
  });

  it.each([
    ['an unknown id', 'CUST-9999', input(), 'NOT_FOUND', 'That record no longer exists.'],
    ['another customer’s e-mail', 'CUST-0198', input({ email: ' Marcus.Delaine@example.com' }), 'CONFLICT', 'Another customer already uses this email.'],
    ['a blank name', 'CUST-0198', input({ name: '  ' }), 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
  ])('refuses %s, as the service does, and writes nothing', async (_name, id, customer, code, message) => {
    await service.list();
    const before = localStorage.getItem(KEY);
    await expect(service.update(id, customer)).rejects.toMatchObject({ code, message });
    expect(localStorage.getItem(KEY)).toBe(before);
  });

  it('stores the texts trimmed, a blank one empty, as the service does', async () => {
    const updated = await service.update('CUST-0198', input({ name: ' Laura Penning ', company: '  ', location: ' Erie ' }));
    expect(updated).toMatchObject({ name: 'Laura Penning', company: '', location: 'Erie' });
  });

  it('keeps a customer’s own e-mail', async () => {
    await expect(service.update('CUST-0198', input({ email: 'LAURA.PENNING@example.com' }))).resolves.toMatchObject({ email: 'LAURA.PENNING@example.com' });
  });

  it('deletes by id, and refuses an unknown id as the service does', async () => {
    await service.delete('CUST-0214');
    await expect(service.delete('CUST-9999')).rejects.toMatchObject({ code: 'NOT_FOUND' });
    expect(stored().map((customer) => customer.id)).not.toContain('CUST-0214');
    expect(stored()).toHaveLength(23);
  });
});
