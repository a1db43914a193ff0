// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { initialEditTerms, KEEP_CURRENT_TERMS, submittedTerms, type EditTerms } from './editInvoiceTerms';
import { validateInvoiceEdit } from './validateInvoiceEdit';

describe('the edit dialog’s terms', () => {
  it.each<[string, EditTerms['choice'], number?, string?]>([
    ['Net 30', KEEP_CURRENT_TERMS],
    ['  Due on receipt ', KEEP_CURRENT_TERMS],
    ['', 'Cash'],
    ['   ', 'Cash'],
    ['Cash', 'Cash'],
    ['Credit Card', 'Credit Card'],
    ['Bank Transfer', 'Bank Transfer'],
    ['Payment plan: 2 weekly installments', 'Payment Plan', 2, 'Weekly'],
    ['Payment plan: 6 monthly installments', 'Payment Plan', 6, 'Monthly'],
    // Read case-insensitively but not written back the same way: kept as stored.
    ['payment plan: 2 weekly installments', KEEP_CURRENT_TERMS],
  ])('%j opens as %s', (stored, choice, installments, frequency) => {
    const terms = initialEditTerms(stored);
    expect(terms.choice).toBe(choice);
    if (installments) expect([terms.installments, terms.frequency]).toEqual([installments, frequency]);
  });

  it.each<[string, Partial<EditTerms>, string]>([
    ['Net 30', {}, 'Net 30'],
    ['Net 30', { choice: 'Bank Transfer' }, 'Bank Transfer'],
    ['Payment plan: 2 weekly installments', {}, 'Payment plan: 2 weekly installments'],
    ['Payment plan: 2 weekly installments', { installments: 4, frequency: 'Biweekly' }, 'Payment plan: 4 biweekly installments'],
    ['', {}, 'Cash'],
  ])('%j saved with %j gives %j', (stored, change, expected) => {
    expect(submittedTerms({ ...initialEditTerms(stored), ...change }, stored)).toBe(expected);
  });
});

describe('validateInvoiceEdit', () => {
  const valid = { customerName: 'Ana Ruiz', dueDate: '2026-03-20', terms: initialEditTerms('Net 30') };
  const plan = (installments: number) => ({ ...valid, terms: { choice: 'Payment Plan' as const, installments, frequency: 'Weekly' as const } });
  it.each<[string, typeof valid, Record<string, string>]>([
    ['valid', valid, {}],
    ['a plan of one installment', plan(1), { installments: 'Payment plans require at least two installments.' }],
    ['a plan with no count typed', plan(Number.NaN), { installments: 'Payment plans require at least two installments.' }],
    ['a plan of two', plan(2), {}],
    ['a blank name', { ...valid, customerName: '   ' }, { customerName: 'Enter the customer name.' }],
    ['no due date', { ...valid, dueDate: '' }, { dueDate: 'Choose the due date.' }],
    ['due before the invoice date', { ...valid, dueDate: '2026-02-28' }, { dueDate: 'The due date can’t be before the invoice date.' }],
    ['due on the invoice date', { ...valid, dueDate: '2026-03-01' }, {}],
  ])('%s', (_case, values, expected) => {
    expect(validateInvoiceEdit(values, '2026-03-01')).toEqual(expected);
  });
});
