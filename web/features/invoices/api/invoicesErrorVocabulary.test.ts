// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import { ApiError } from '../../../core/session/ApiError';
import type { InvoiceErrorCode } from './InvoiceError';
import { InvoiceError } from './InvoiceError';
import { invoicesErrorVocabulary } from './invoicesErrorVocabulary';

afterEach(() => setModuleLanguage('en'));

const invoiceErrorOf = (failure: unknown) => serviceErrorOf(failure, invoicesErrorVocabulary) as InvoiceError;
const emailFailure = (details?: unknown) => new APIClientError('Email failed.', 502, 'email_delivery_failed', details);
const CHANGED = 'This record changed since you opened it. Reload it and try again.';
const NOT_POSSIBLE = 'That change isn’t possible in the invoice’s current state.';

describe('the invoices error vocabulary', () => {
  it.each<{ title: string; failure: unknown; code: InvoiceErrorCode; message: string; reason?: string }>([
    { title: '409 through the host bridge', failure: new APIClientError('A paid invoice can’t be marked cancelled.', 409, 'invalid_transition'), code: 'INVALID_TRANSITION', message: NOT_POSSIBLE },
    { title: '409 through the suite’s own fetch', failure: new ApiError('A paid invoice can’t be marked cancelled.', 409, { error: 'invalid_transition' }), code: 'INVALID_TRANSITION', message: NOT_POSSIBLE },
    { title: 'a stale row_version', failure: new ApiError('This invoice changed since you opened it. Reload and try again.', 409, { error: 'concurrency_conflict', details: { current_version: 3, expected_version: 2 } }), code: 'CONFLICT', message: CHANGED },
    { title: 'too few units to issue', failure: new ApiError('Only 18 of Drill left.', 409, { error: 'insufficient_stock', details: { product_id: 'p-1', available: 18, requested: 50 } }), code: 'INVALID_TRANSITION', message: 'Not enough stock at this store: the invoice needs 50 of an item that has 18 left.' },
    { title: 'an unknown invoice', failure: new ApiError('No such invoice.', 404, { error: 'not_found' }), code: 'NOT_FOUND', message: 'Invoice not found.' },
    { title: 'an error record with only a status', failure: { status: 404, message: 'No such invoice.' }, code: 'NOT_FOUND', message: 'That record no longer exists.' },
    { title: '400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: '422', failure: new APIClientError('Too much.', 422, 'validation_error'), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: '500', failure: new ApiError('Internal server error.', 500), code: 'UNAVAILABLE', message: 'The service couldn’t complete the request. Please try again.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Invoices service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Invoices service is unreachable.' },
    { title: 'e-mail not configured', failure: emailFailure({ reason: 'not_configured' }), code: 'EMAIL_FAILED', message: 'email isn’t set up for this workspace yet', reason: 'not_configured' },
    { title: 'e-mail PDF failed (suite fetch)', failure: new ApiError('x', 502, { error: 'email_delivery_failed', details: { reason: 'pdf_failed' } }), code: 'EMAIL_FAILED', message: 'the invoice PDF couldn’t be generated', reason: 'pdf_failed' },
    { title: 'e-mail provider error', failure: emailFailure({ reason: 'provider_error' }), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
    { title: 'an e-mail reason outside the three', failure: emailFailure({ reason: 'mailbox_full' }), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
    { title: 'an e-mail failure without details', failure: emailFailure(), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
  ])('$title', ({ failure, code, message, reason }) => {
    const error = invoiceErrorOf(failure);
    expect(error).toBeInstanceOf(InvoiceError);
    expect({ code: error.code, message: error.message, reason: error.reason }).toEqual({ code, message, reason });
  });

  it('passes an invoice error through', () => {
    const error = new InvoiceError('VALIDATION', { namespace: 'invoices', key: 'payment.errors.amountRequired' });
    expect(invoiceErrorOf(error)).toBe(error);
  });

  it('writes the reason, the unreachable text and the service’s refusals in Spanish, never the service’s English', () => {
    setModuleLanguage('es');
    expect(invoiceErrorOf(emailFailure({ reason: 'not_configured' })).message).toBe('el correo todavía no está configurado para este espacio de trabajo');
    expect(invoiceErrorOf(new APIClientError('timed out', 0, 'TIMEOUT')).message).toBe('No se puede conectar con el servicio de facturas.');
    expect(invoiceErrorOf(new APIClientError('A paid invoice can’t be marked cancelled.', 409, 'invalid_transition')).message).toBe('Ese cambio no es posible en el estado actual de la factura.');
  });
});
