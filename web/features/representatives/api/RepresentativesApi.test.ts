import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { ApiError } from '../../../core/session/ApiError';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { RepresentativeError } from './RepresentativeError';
import { RepresentativesApi } from './RepresentativesApi';
import { toRepresentativeError } from './toRepresentativeError';

const clientError = (statusCode: number, errorCode: string, message = 'Service said no.') => new APIClientError(message, statusCode, errorCode);
const apiError = (status: number, error: string | undefined, message = 'Service said no.') => new ApiError(message, status, error ? { error } : {});

const CONFLICT = 'Someone else updated this representative. Reload and try again.';

describe('toRepresentativeError', () => {
  it.each([
    ['a 404', 404, 'not_found', 'NOT_FOUND', 'Service said no.'],
    ['a 409 with a duplicate code in lower case', 409, 'duplicate_email', 'DUPLICATE_EMAIL', 'Service said no.'],
    ['a 409 with another code', 409, 'concurrency_conflict', 'VERSION_CONFLICT', CONFLICT],
    ['a 409 without code', 409, '', 'VERSION_CONFLICT', CONFLICT],
    ['a 400', 400, 'bad', 'VALIDATION', 'Service said no.'],
    ['a 422', 422, 'validation_error', 'VALIDATION', 'Service said no.'],
    ['a 500', 500, 'boom', 'UNAVAILABLE', 'Service said no.'],
    ['a 403', 403, 'forbidden', 'UNAVAILABLE', 'Service said no.'],
  ])('maps %s of either client', (_name, status, code, expected, message) => {
    for (const failure of [clientError(status, code), apiError(status, code || undefined)]) {
      const error = toRepresentativeError(failure);
      expect(error).toBeInstanceOf(RepresentativeError);
      expect([error.code, error.message]).toEqual([expected, message]);
    }
  });

  it.each([
    ['a time-out of the REST client', clientError(0, 'TIMEOUT', 'The request timed out after 30s.')],
    ['a network failure', clientError(0, 'NETWORK_ERROR')],
    ['a plain error', new TypeError('Failed to fetch')],
  ])('gives UNAVAILABLE for %s', (_name, failure) => {
    expect(toRepresentativeError(failure)).toMatchObject({ code: 'UNAVAILABLE', message: 'Representatives service is unreachable.' });
  });
});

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
    expect(calls[0]).toMatchObject({ path: '/api/v1/returns', query: [] });
    expect(returns.map((line) => line.id)).toEqual(['new']);
  });

  it('turns a failure into the domain’s error', async () => {
    const { session } = fakeApiSession(() => Promise.reject(clientError(409, 'DUPLICATE_EMAIL', 'Another representative already uses this email.')));
    await expect(new RepresentativesApi(session).create({ name: 'A', email: 'a@b.co', phone: '', notes: '', role: 'Sales Associate', status: 'Active', commissionRate: 0, monthlyTarget: 0 })).rejects.toMatchObject({
      code: 'DUPLICATE_EMAIL',
      message: 'Another representative already uses this email.',
    });
  });
});
