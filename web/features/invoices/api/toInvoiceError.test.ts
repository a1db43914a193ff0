import { afterEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { ApiError } from '../../../core/session/ApiError';
import type { InvoiceErrorCode } from './InvoiceError';
import { InvoiceError } from './InvoiceError';
import { toInvoiceError } from './toInvoiceError';

afterEach(() => setModuleLanguage('en'));

const emailFailure = (details?: unknown) => new APIClientError('Email failed.', 502, 'email_delivery_failed', details);

describe('toInvoiceError', () => {
  it.each<{ title: string; failure: unknown; code: InvoiceErrorCode; message: string; reason?: string }>([
    { title: '409 through the host bridge', failure: new APIClientError('A paid invoice can’t be marked cancelled.', 409, 'invalid_transition'), code: 'INVALID_TRANSITION', message: 'A paid invoice can’t be marked cancelled.' },
    { title: '409 through the suite’s own fetch', failure: new ApiError('A paid invoice can’t be marked cancelled.', 409, { error: 'invalid_transition' }), code: 'INVALID_TRANSITION', message: 'A paid invoice can’t be marked cancelled.' },
    { title: 'an error record with only a status', failure: { status: 404, message: 'No such invoice.' }, code: 'NOT_FOUND', message: 'No such invoice.' },
    { title: '400', failure: new ApiError('Bad body.', 400), code: 'VALIDATION', message: 'Bad body.' },
    { title: '422', failure: new APIClientError('Too much.', 422, 'validation_error'), code: 'VALIDATION', message: 'Too much.' },
    { title: '500', failure: new ApiError('Internal server error.', 500), code: 'UNAVAILABLE', message: 'Internal server error.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Invoices service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Invoices service is unreachable.' },
    { title: 'e-mail not configured', failure: emailFailure({ reason: 'not_configured' }), code: 'EMAIL_FAILED', message: 'email isn’t set up for this workspace yet', reason: 'not_configured' },
    { title: 'e-mail PDF failed (suite fetch)', failure: new ApiError('x', 502, { error: 'email_delivery_failed', details: { reason: 'pdf_failed' } }), code: 'EMAIL_FAILED', message: 'the invoice PDF couldn’t be generated', reason: 'pdf_failed' },
    { title: 'e-mail provider error', failure: emailFailure({ reason: 'provider_error' }), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
    { title: 'an e-mail reason outside the three', failure: emailFailure({ reason: 'mailbox_full' }), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
    { title: 'an e-mail failure without details', failure: emailFailure(), code: 'EMAIL_FAILED', message: 'the email service is unavailable or rejected the message', reason: 'provider_error' },
  ])('$title', ({ failure, code, message, reason }) => {
    const error = toInvoiceError(failure);
    expect(error).toBeInstanceOf(InvoiceError);
    expect({ code: error.code, message: error.message, reason: error.reason }).toEqual({ code, message, reason });
  });

  it('passes an invoice error through', () => {
    const error = new InvoiceError('OVERPAYMENT', 'Too much.');
    expect(toInvoiceError(error)).toBe(error);
  });

  it('writes the reason and the unreachable text in Spanish', () => {
    setModuleLanguage('es');
    expect(toInvoiceError(emailFailure({ reason: 'not_configured' })).message).toBe('el correo todavía no está configurado para este espacio de trabajo');
    expect(toInvoiceError(new APIClientError('timed out', 0, 'TIMEOUT')).message).toBe('No se puede conectar con el servicio de facturas.');
  });
});
