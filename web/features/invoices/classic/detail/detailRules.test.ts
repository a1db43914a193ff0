// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicReturnRecord } from '../model/ClassicReturnRecord';
import { returnsBadgeText } from '../list/returnsBadgeText';
import { aClassicInvoice } from '../testing/aClassicInvoice';
import { emailFailureMessage } from './emailFailureMessage';
import { exchangePriceDifference } from './exchangePriceDifference';
import { formatSignedUsd } from './formatSignedUsd';
import { initialDocumentView } from './initialDocumentView';
import { paymentBody } from './paymentBody';
import { classicStatusOptions, holdsPayments } from './paymentsKeepInvoice';
import { printFileName } from './printFileName';

const exchange = (
  returned: { unit_price?: unknown; return_quantity?: unknown },
  replacement: { unit_price?: unknown; exchange_quantity?: unknown },
) =>
  ({ id: 'r-1', action_type: 'exchange', line_item: returned, exchange_item: replacement }) as ClassicReturnRecord;

describe('exchangePriceDifference', () => {
  it.each([
    { name: 'one at 100 for two at 60', record: exchange({ unit_price: 100, return_quantity: 1 }, { unit_price: 60, exchange_quantity: 2 }), expected: 20 },
    { name: 'one at 100 for one at 80', record: exchange({ unit_price: 100, return_quantity: 1 }, { unit_price: 80, exchange_quantity: 1 }), expected: -20 },
    { name: 'missing figures count as 0', record: exchange({}, { unit_price: 30, exchange_quantity: 1 }), expected: 30 },
    { name: 'a figure that is no number gives none', record: exchange({ unit_price: '100', return_quantity: 1 }, { unit_price: 80, exchange_quantity: 1 }), expected: null },
    { name: 'a return has none', record: { id: 'r-2', action_type: 'return', line_item: { unit_price: 5, return_quantity: 1 } } as ClassicReturnRecord, expected: null },
    { name: 'an exchange without replacement has none', record: { id: 'r-3', action_type: 'exchange' } as ClassicReturnRecord, expected: null },
  ])('$name', ({ record, expected }) => {
    expect(exchangePriceDifference(record)).toBe(expected);
  });
});

describe('formatSignedUsd', () => {
  it.each([
    [20, '$20.00'],
    [-20, '-$20.00'],
    [1234.5, '$1234.50'],
    [-0.004, '-$0.00'],
  ])('%d is %s', (amount, expected) => {
    expect(formatSignedUsd(amount)).toBe(expected);
  });
});

describe('emailFailureMessage', () => {
  it.each([
    ['Email address is Not Verified', 'Email service is not configured correctly. Please contact support.'],
    ['Mailer not configured', 'Email service is not configured correctly. Please contact support.'],
    ['missing permissions to send', 'Email service is not configured correctly. Please contact support.'],
    ['Could not generate attachment', 'Could not prepare the invoice PDF. Please try again.'],
    ['PDF too large', 'Could not prepare the invoice PDF. Please try again.'],
    ['Invoice not found', 'Invoice not found. It may have been deleted.'],
    ['Bad recipient', 'This customer does not have a valid email address.'],
    ['Invalid email address', 'This customer does not have a valid email address.'],
    ['Service unavailable', 'Service unavailable'],
    ['', 'Could not send email. Please try again.'],
  ])('%j shows %j', (message, expected) => {
    expect(emailFailureMessage(new Error(message))).toBe(expected);
  });

  it('shows the fallback for a thrown value that is no error', () => {
    expect(emailFailureMessage('not verified')).toBe('Could not send email. Please try again.');
  });
});

describe('the detail view', () => {
  it.each([
    { overrides: {}, expected: 'invoice' },
    { overrides: { print_delivery_packet: true }, expected: 'delivery-packet' },
    { overrides: { delivery_fee: 40 }, expected: 'delivery-packet' },
    { overrides: { installation_fee: 15 }, expected: 'delivery-packet' },
  ])('opens $overrides on the $expected view', ({ overrides, expected }) => {
    expect(initialDocumentView(aClassicInvoice(overrides))).toBe(expected);
  });

  it.each([
    ['INV-1001', 'invoice-print-INV-1001-42.pdf'],
    ['A/B 7', 'invoice-print-A_B_7-42.pdf'],
    ['../ü\\x', 'invoice-print-_____x-42.pdf'],
  ])('prints %j through %s', (number, expected) => {
    expect(printFileName(number, 42)).toBe(expected);
  });
});

describe('returnsBadgeText', () => {
  it.each([
    { flags: {}, expected: null },
    { flags: { has_returns: true, has_exchanges: true, return_exchange_count: 3 }, expected: 'Return/exchange activity — 3 records' },
    { flags: { has_returns: true, return_exchange_count: 1 }, expected: '1 return' },
    { flags: { has_returns: true, return_exchange_count: 2 }, expected: '2 returns' },
    { flags: { has_exchanges: true, return_exchange_count: 1 }, expected: '1 exchange' },
    { flags: { has_exchanges: true }, expected: '0 exchanges' },
  ])('$flags reads $expected', ({ flags, expected }) => {
    expect(returnsBadgeText(aClassicInvoice(flags))).toBe(expected);
  });
});

describe('paymentBody', () => {
  it.each([
    { name: 'method and note as typed', texts: { method: 'Cash', note: 'Down payment' }, expected: { amount: 50, method: 'Cash', note: 'Down payment' } },
    { name: 'surrounding spaces trimmed', texts: { method: '  Zelle ', note: ' #2 ' }, expected: { amount: 50, method: 'Zelle', note: '#2' } },
    { name: 'empty and blank texts left out', texts: { method: '', note: '   ' }, expected: { amount: 50 } },
  ])('$name', ({ texts, expected }) => {
    expect(paymentBody(50, texts)).toEqual(expected);
  });
});

describe('an invoice with payments keeps them', () => {
  it.each([
    { name: 'a paid invoice', invoice: { status: 'paid', amount_paid: 530 }, options: ['sent', 'paid', 'overdue'], deletable: false },
    { name: 'a partly paid sent invoice', invoice: { status: 'sent', amount_paid: 40 }, options: ['sent', 'paid', 'overdue'], deletable: false },
    { name: 'a draft holding a payment stays a draft', invoice: { status: 'draft', amount_paid: 10 }, options: ['draft', 'sent', 'paid', 'overdue'], deletable: false },
    { name: 'an invoice without payments', invoice: { status: 'sent', amount_paid: 0 }, options: ['draft', 'sent', 'paid', 'overdue', 'cancelled'], deletable: true },
  ] as const)('$name: offers $options', ({ invoice, options, deletable }) => {
    const record = aClassicInvoice(invoice);
    expect(classicStatusOptions(record)).toEqual(options);
    expect(!holdsPayments(record)).toBe(deletable);
  });
});
