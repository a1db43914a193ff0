// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fakeApiSession, type RecordedCall } from '../../../core/session/testing/fakeApiSession';
import { CustomerError } from './CustomerError';
import { CustomersApi } from './CustomersApi';
import { createCustomersService } from './createCustomersService';

const RECORDS = [
  { id: 'c-1', name: 'Dana', status: 'ACTIVE' },
  { id: 'c-2', name: 'Luis', status: 'INACTIVE' },
];

function directory(invoices: (call: RecordedCall) => unknown) {
  return fakeApiSession((call) => (call.path === '/api/v1/invoices' ? invoices(call) : RECORDS));
}

describe('CustomersApi.list', () => {
  it('counts each customer’s invoices, skipping invoices without a customer, and asks for the list and every invoice at once', async () => {
    const pending: string[] = [];
    const { session, calls } = fakeApiSession(async (call) => {
      pending.push(call.path);
      await Promise.resolve();
      if (call.path === '/api/v1/invoices') return [{ customer_id: 'c-2' }, { customer_id: null }, { customer_id: '' }, {}, { customer_id: 'c-2' }, { customer_id: 'gone' }];
      expect(pending).toEqual(['/api/v1/customers', '/api/v1/invoices']);
      return RECORDS;
    });
    const customers = await new CustomersApi(session).list();
    expect(customers.map((customer) => [customer.id, customer.status, customer.totalInvoices])).toEqual([
      ['c-1', 'Active', 0],
      ['c-2', 'Inactive', 2],
    ]);
    expect(calls.find((call) => call.path === '/api/v1/invoices')?.query).toEqual([]);
  });

  it.each([
    ['the invoices request fails', () => Promise.reject(new Error('boom'))],
    ['the invoices answer is not a list', () => ({ items: [] })],
  ])('gives every customer 0 invoices, without failing, when %s', async (_name, invoices) => {
    const { session } = directory(invoices);
    expect((await new CustomersApi(session).list()).map((customer) => customer.totalInvoices)).toEqual([0, 0]);
  });

  it('counts the invoices it is given without reading them itself, and counts nothing when they fail', async () => {
    const { session, calls } = directory(() => []);
    const api = new CustomersApi(session);
    expect((await api.list(async () => ['c-2', undefined, 'c-1', 'c-2'])).map((customer) => customer.totalInvoices)).toEqual([1, 2]);
    expect((await api.list(() => Promise.reject(new Error('boom')))).map((customer) => customer.totalInvoices)).toEqual([0, 0]);
    expect(calls.map((call) => call.path)).toEqual(['/api/v1/customers', '/api/v1/customers']);
  });

  it('fails when the directory itself fails, with the domain’s error in its own words', async () => {
    const { session } = fakeApiSession((call) =>
      call.path === '/api/v1/customers' ? Promise.reject(Object.assign(new Error('Your role does not allow this.'), { statusCode: 403, errorCode: 'forbidden' })) : [],
    );
    const failure = await new CustomersApi(session).list().catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(CustomerError);
    expect(failure).toMatchObject({ code: 'UNAVAILABLE', message: 'Your role in this workspace doesn’t allow this change.' });
  });
});

describe('CustomersApi writes', () => {
  it.each([
    [true, true],
    [false, false],
    [undefined, false],
  ])('create reads matched_existing %s as %s', async (flag, expected) => {
    const { session, calls } = fakeApiSession(() => ({ id: 'c-9', name: 'Wren', matched_existing: flag }));
    const created = await new CustomersApi(session).create({ name: ' Wren ', company: ' ', email: 'w@example.com', phone: '', location: '', address: '', state: '', status: 'Active' });
    expect(created.matchedExisting).toBe(expected);
    expect(calls[0]).toMatchObject({ method: 'POST', path: '/api/v1/customers', body: { name: 'Wren', company: null, status: 'ACTIVE', email: 'w@example.com' } });
  });

  it('updates and deletes on the customer’s own encoded path', async () => {
    const { session, calls } = fakeApiSession((call) => (call.method === 'PUT' ? { id: 'a/b', name: 'Wren', status: 'INACTIVE' } : undefined));
    const api = new CustomersApi(session);
    expect(await api.update('a/b', { name: 'Wren', company: '', email: '', phone: '', location: '', address: '', state: '', status: 'Inactive' })).toMatchObject({ status: 'Inactive', totalInvoices: 0 });
    await api.delete('a/b');
    expect(calls.map((call) => `${call.method} ${call.path}`)).toEqual(['PUT /api/v1/customers/a%2Fb', 'DELETE /api/v1/customers/a%2Fb']);
    expect(calls[0].body).toMatchObject({ status: 'INACTIVE' });
  });
});

describe('createCustomersService', () => {
  it('keeps one service per API session', () => {
    const first = fakeApiSession(() => []).session;
    const second = fakeApiSession(() => []).session;
    expect(createCustomersService(first)).toBe(createCustomersService(first));
    expect(createCustomersService(second)).not.toBe(createCustomersService(first));
  });
});
