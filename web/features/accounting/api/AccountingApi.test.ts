// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import { fakeApiSession, type CallAnswer } from '../../../core/session/testing/fakeApiSession';
import { AccountingApi } from './AccountingApi';
import { AccountingError } from './AccountingError';

afterEach(() => setModuleLanguage('en'));

const api = (route: CallAnswer) => {
  const fake = fakeApiSession(route);
  return { service: new AccountingApi(fake.session), calls: fake.calls };
};

const entryWire = (id: string, fields: Record<string, unknown> = {}) => ({ id, entry_number: `N-${id}`, entry_date: '2026-03-01', description: id, status: 'posted', lines: [], ...fields });

describe('AccountingApi on the wire', () => {
  it('sends amounts as two-decimal text, blank memos as null, trimmed texts', async () => {
    const { service, calls } = api(() => entryWire('e'));
    await service.createEntry({
      date: '2026-03-02',
      description: '  Rent ',
      post: true,
      lines: [
        { accountId: 'a', debit: 12.5, memo: '  ' },
        { accountId: 'b', credit: 12.5, memo: ' March ' },
      ],
    });
    expect(calls[0]).toMatchObject({ path: '/api/v1/journal-entries', method: 'POST' });
    expect(calls[0].body).toEqual({
      entry_date: '2026-03-02',
      description: 'Rent',
      post: true,
      lines: [
        { account_id: 'a', debit: '12.50', credit: '0.00', memo: null },
        { account_id: 'b', debit: '0.00', credit: '12.50', memo: 'March' },
      ],
    });
  });

  it('reads lines of text or missing amounts, any status but posted as a draft, zone-less times as UTC', async () => {
    const { service } = api(() => [
      entryWire('a', { status: 'draft', created_at: '2026-03-01 10:00:00', lines: [{ id: 'l', account_id: 'x', debit: '150.00' }] }),
      entryWire('b', { status: undefined, lines: [{ id: 'm', account_id: 'y', credit: 'n/a', memo: null }] }),
    ]);
    const [b, a] = await service.listEntries();
    expect(a).toMatchObject({ status: 'Draft', createdAt: '2026-03-01T10:00:00Z', linkedType: null, createdBy: '', lines: [{ id: 'l', accountId: 'x', debit: 150, credit: 0, memo: '' }] });
    expect(b).toMatchObject({ status: 'Draft', lines: [{ debit: 0, credit: 0, memo: '' }] });
  });

  it('lists newest first with each reversed entry knowing its first reversal', async () => {
    const { service } = api(() => [entryWire('A'), entryWire('B', { reverses_entry_id: 'A' }), entryWire('C', { reverses_entry_id: 'A' })]);
    const entries = await service.listEntries();
    expect(entries.map((entry) => [entry.id, entry.reversedById, entry.reversesId])).toEqual([
      ['C', null, 'A'],
      ['B', null, 'A'],
      ['A', 'B', null],
    ]);
  });

  it('creates a November year and then its months in order, one after another', async () => {
    let inFlight = 0;
    let most = 0;
    const { service, calls } = api(async (call) => {
      inFlight += 1;
      most = Math.max(most, inFlight);
      await Promise.resolve();
      inFlight -= 1;
      return call.path === '/api/v1/fiscal/years' ? { id: 'fy-1', year_label: 'FY2027', start_month: 11 } : {};
    });
    expect(await service.createFiscalYear('FY2027', 11, 2026)).toEqual({ id: 'fy-1', label: 'FY2027', startMonth: 11 });
    const periods = calls.slice(1).map((call) => call.body as Record<string, string>);
    expect(calls[0].body).toEqual({ year_label: 'FY2027', start_month: 11 });
    expect(periods.map((body) => `${body.period_start}..${body.period_end}`)).toEqual([
      '2026-11-01..2026-11-30',
      '2026-12-01..2026-12-31',
      '2027-01-01..2027-01-31',
      '2027-02-01..2027-02-28',
      '2027-03-01..2027-03-31',
      '2027-04-01..2027-04-30',
      '2027-05-01..2027-05-31',
      '2027-06-01..2027-06-30',
      '2027-07-01..2027-07-31',
      '2027-08-01..2027-08-31',
      '2027-09-01..2027-09-30',
      '2027-10-01..2027-10-31',
    ]);
    expect(periods.every((body) => body.fiscal_year_id === 'fy-1')).toBe(true);
    expect(most).toBe(1);
  });

  it.each([
    ['no months yet', 0, true],
    ['five months', 5, true],
    ['all twelve months', 12, false],
  ])('completes a year an earlier attempt left with %s, and refuses a whole one', async (_, held, completed) => {
    const taken = new APIClientError('A fiscal year with that label already exists.', 422, 'validation_error', { reason: 'validation.yearLabelTaken' });
    const { service, calls } = api((call) => {
      if (call.path === '/api/v1/fiscal/years' && call.method === 'POST') throw taken;
      if (call.path === '/api/v1/fiscal/years') return [{ id: 'fy-0', year_label: 'FY2027', start_month: 1 }, { id: 'fy-1', year_label: 'fy2027', start_month: 11 }];
      if (call.path === '/api/v1/fiscal/periods' && call.method === 'GET')
        return Array.from({ length: held }, (__, k) => ({ id: `p${k}`, fiscal_year_id: 'fy-1', period_start: '2026-11-01', period_end: '2026-11-30', is_closed: false }));
      return {};
    });
    const made = service.createFiscalYear('FY2027 ', 11, 2026);
    if (!completed) {
      await expect(made).rejects.toMatchObject({ code: 'VALIDATION', message: 'A fiscal year with that label already exists.' });
      expect(calls.filter((call) => call.method === 'POST')).toHaveLength(1);
      return;
    }
    expect(await made).toMatchObject({ id: 'fy-1' });
    const months = calls.filter((call) => call.method === 'POST' && call.path === '/api/v1/fiscal/periods');
    expect(months).toHaveLength(12);
    expect(months.every((call) => (call.body as Record<string, string>).fiscal_year_id === 'fy-1')).toBe(true);
  });

  it.each([
    ['reactivation', true, { method: 'PUT', path: '/api/v1/accounts/a-1', body: { is_active: true, row_version: 3 } }],
    ['deactivation', false, { method: 'POST', path: '/api/v1/accounts/a-1/deactivate', body: undefined }],
  ])('%s', async (_, active, call) => {
    const { service, calls } = api(() => ({ id: 'a-1' }));
    await service.setAccountActive({ id: 'a-1', rowVersion: 3 }, active);
    expect(calls[0]).toMatchObject(call);
  });

  it('asks the report totals with their query and reads text amounts', async () => {
    const { service, calls } = api(() => ({ start_date: '2026-01-01', end_date: '2026-03-31', total_income: '1200.50', total_expense: 200, net_income: '1000.50' }));
    expect(await service.profitAndLoss('2026-01-01', '2026-03-31')).toEqual({ start: '2026-01-01', end: '2026-03-31', totalIncome: 1200.5, totalExpense: 200, netIncome: 1000.5 });
    expect(calls[0].query).toEqual([
      ['start_date', '2026-01-01'],
      ['end_date', '2026-03-31'],
    ]);
  });
});

describe('AccountingApi failures', () => {
  const body = (error: string, message: string, details?: unknown) => ({ error, message, details });
  it.each<[string, unknown, string, string]>([
    ['404', new ApiError('gone', 404, body('not_found', 'Entry not found.', { reason: 'serviceErrors.entryNotFound' })), 'NOT_FOUND', 'Entry not found.'],
    ['closed period, REST client', new APIClientError('closed', 409, 'closed_period', { reason: 'validation.closedPeriod' }), 'PERIOD_CLOSED', 'That date falls in a closed period.'],
    ['closed period, suite client', new ApiError('closed', 409, body('closed_period', 'closed', { reason: 'serviceErrors.reversalClosed' })), 'PERIOD_CLOSED', 'The reversal date falls in a closed period.'],
    ['illegal transition', new APIClientError('no', 409, 'illegal_transition', { reason: 'serviceErrors.alreadyPosted' }), 'INVALID_TRANSITION', 'Already posted.'],
    ['a retyped account with posted lines', new APIClientError('no', 409, 'illegal_transition', { reason: 'serviceErrors.typeLocked' }), 'INVALID_TRANSITION',
      'This account has posted entries, so its type and subtype can’t change.'],
    ['too many lines', new APIClientError('x', 422, 'validation_error', { reason: 'serviceErrors.tooManyLines', number: 200 }), 'VALIDATION', 'An entry can have at most 200 lines.'],
    ['stale version', new APIClientError('stale', 409, 'concurrency_conflict'), 'CONFLICT', 'This record changed since you opened it. Reload and try again.'],
    ['another 409', new APIClientError('taken', 409, 'duplicate'), 'CONFLICT', 'That conflicts with a record that already exists.'],
    ['a numbered line', new APIClientError('x', 422, 'validation_error', { reason: 'validation.bothSides', number: 2 }), 'VALIDATION', 'Line 2 has both a debit and a credit — use one per line.'],
    ['an unknown reason', new APIClientError('x', 422, 'validation_error', { reason: 'constructor' }), 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
    ['400', new APIClientError('bad', 400, 'bad_request'), 'VALIDATION', 'Some of the values were not accepted. Check them and try again.'],
    ['403', new APIClientError('no', 403, 'forbidden'), 'UNAVAILABLE', 'Your role doesn’t allow this.'],
    ['500', new APIClientError('boom', 500), 'UNAVAILABLE', 'The service couldn’t complete the request. Please try again.'],
    ['time-out', new APIClientError('late', 0, 'TIMEOUT'), 'UNAVAILABLE', 'Accounting service is unreachable.'],
    ['anything else', new TypeError('fetch failed'), 'UNAVAILABLE', 'Accounting service is unreachable.'],
  ])('%s', async (_, failure, code, message) => {
    const { service } = api(() => {
      throw failure;
    });
    const error = await service.postDraft('e').catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(AccountingError);
    expect(error).toMatchObject({ code, message, name: 'AccountingError' });
  });

  it('reads a refusal in the language shown when it is read', async () => {
    const { service } = api(() => {
      throw new APIClientError('x', 422, 'validation_error', { reason: 'validation.inactive', name: 'Advertising' });
    });
    const error = (await service.createEntry({ date: '', description: '', post: false, lines: [] }).catch((caught: unknown) => caught)) as Error;
    setModuleLanguage('es');
    expect(error.message).toBe('Advertising está inactiva.');
  });
});
