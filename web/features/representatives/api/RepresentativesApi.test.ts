// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { RepresentativeError } from './RepresentativeError';
import { RepresentativesApi } from './RepresentativesApi';

const clientError = (statusCode: number, errorCode: string, message = 'Service said no.') => new APIClientError(message, statusCode, errorCode);

describe('RepresentativesApi', () => {
  const rec = { id: 'a/b', name: 'Ana', role: 'Sales Manager', is_active: true, commission_rate: 3, monthly_target: 0, row_version: 2, created_at: '', updated_at: '' };

  it('updates on the encoded path with row_version after the body, and deletes there', async () => {
    const { session, calls } = fakeApiSession(() => rec);
    const api = new RepresentativesApi(session);
    await api.update('a/b', { name: 'Ana', email: '', phone: '', notes: '', role: 'Sales Manager', status: 'Inactive', commissionRate: 3, monthlyTarget: 0 }, 2);
    await api.remove('a/b');
    expect(calls.map((call) => `${call.method} ${call.path}`)).toEqual(['PUT /api/v1/representatives/a%2Fb', 'DELETE /api/v1/representatives/a%2Fb']);
    expect(Object.keys(calls[0].body as object).at(-1)).toBe('row_version');
    expect(calls[0].body).toMatchObject({ is_active: false, row_version: 2 });
  });

  it('asks for sales from the 1st of the month and keeps attributed invoices only', async () => {
    const { session, calls } = fakeApiSession(() => [
      { id: 'i1', invoice_number: 'INV-1', status: 'paid', invoice_date: '2025-03-02', total: 10, representative_id: 'r-1' },
      { id: 'i2', invoice_number: 'INV-2', status: 'paid', invoice_date: '2025-03-02', total: 10, representative_id: null },
      { id: 'i3', invoice_number: 'INV-3', status: 'paid', invoice_date: '2025-03-02', total: 10, representative_id: '' },
    ]);
    const sales = await new RepresentativesApi(session).listSales(new Date('2025-03-17T15:00:00'));
    expect(calls[0]).toMatchObject({ path: '/api/v1/invoices', query: [['start_date', '2025-03-01']] });
    expect(sales.map((sale) => sale.id)).toEqual(['i1']);
  });

  it('keeps attributed returns at or after the date', async () => {
    const { session, calls } = fakeApiSession(() => [
      { id: 'old', action_type: 'return', representative_id: 'r-1', created_at: '2025-02-28T23:59:59Z', returned_quantity: 1, snapshot_unit_price: 5 },
      { id: 'new', action_type: 'return', representative_id: 'r-1', created_at: '2025-03-01T00:00:00Z', returned_quantity: 1, snapshot_unit_price: 5 },
      { id: 'swap', action_type: 'exchange', representative_id: 'r-1', created_at: '2025-03-05T00:00:00Z' },
    ]);
    const returns = await new RepresentativesApi(session).listReturns(new Date('2025-03-01T00:00:00Z'));
    expect(calls[0]).toMatchObject({ path: '/api/v1/returns', query: [['view', 'activity']] });
    expect(returns.map((line) => line.id)).toEqual(['new']);
  });

  it('turns a failure into the domain’s error, in the domain’s words', async () => {
    const { session } = fakeApiSession(() => Promise.reject(clientError(409, 'duplicate_email', 'E-mail in use.')));
    const failure = await new RepresentativesApi(session).create({ name: 'A', email: 'a@b.co', phone: '', notes: '', role: 'Sales Associate', status: 'Active', commissionRate: 0, monthlyTarget: 0 }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(RepresentativeError);
    expect(failure).toMatchObject({ code: 'DUPLICATE_EMAIL', message: 'Another representative already uses this email.' });
  });
});
