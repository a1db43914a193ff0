// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { anInvoice } from '../../invoices/testing';
import { returnInvoiceCandidates } from './returnInvoiceCandidates';
import { validateReturnWizard, type ReturnWizardChecks } from './validateReturnWizard';
import { isDraftDirty, startingDraft } from './wizardDraft';

const valid: ReturnWizardChecks = { hasLine: true, quantity: 1, eligible: 3, resolution: 'Store credit', refundMethod: 'Cash', replacement: null, replacementQty: 1 };

describe('validateReturnWizard', () => {
  it.each<[string, Partial<ReturnWizardChecks>, Record<string, string>]>([
    ['a valid store credit', {}, {}],
    ['no line: only that, whatever else is wrong', { hasLine: false, quantity: 0, resolution: 'Exchange' }, { productId: 'Choose the product being returned.' }],
    ['half a unit', { quantity: 2.5 }, { quantity: 'Return at least one whole unit.' }],
    ['zero units', { quantity: 0 }, { quantity: 'Return at least one whole unit.' }],
    ['more than one eligible unit', { quantity: 2, eligible: 1 }, { quantity: 'Only 1 unit is eligible.' }],
    ['more than eligible', { quantity: 4 }, { quantity: 'Only 3 units are eligible.' }],
    ['an exchange without replacement', { resolution: 'Exchange' }, { replacementId: 'Choose the replacement product.' }],
    ['an exchange of half a replacement', { resolution: 'Exchange', replacement: { name: 'Drill', quantity: 2 }, replacementQty: 0.5 }, { replacementQty: 'Give at least one whole replacement unit.' }],
    ['an exchange short of stock', { resolution: 'Exchange', replacement: { name: 'Drill', quantity: 2 }, replacementQty: 3 }, { replacementQty: 'Only 2 Drill in stock.' }],
    ['a refund without method', { resolution: 'Refund', refundMethod: '' }, { refundMethod: 'Choose a refund method.' }],
  ])('%s', (_case, change, expected) => {
    const errors = validateReturnWizard({ ...valid, ...change });
    expect(errors).toEqual(expected);
  });

  it('reports in the order of the form', () => {
    expect(Object.keys(validateReturnWizard({ ...valid, quantity: 0, resolution: 'Exchange', replacementQty: 0 }))).toEqual(['quantity', 'replacementId', 'replacementQty']);
  });
});

describe('the wizard draft', () => {
  const start = startingDraft(null);
  it.each<[string, Partial<typeof start>, boolean]>([
    ['untouched', {}, false],
    ['only the refund method changed', { refundMethod: 'Cash' }, false],
    ['another reason', { reason: 'Wrong item' }, true],
    ['a search typed', { query: 'INV' }, true],
    ['blank notes', { notes: '   ' }, false],
    ['another resolution', { resolution: 'Refund' }, true],
    ['three units', { quantity: 3 }, true],
  ])('%s: dirty %s', (_case, change, dirty) => {
    expect(isDraftDirty({ ...start, ...change }, start)).toBe(dirty);
  });

  it('starts on the item step with a preset invoice', () => {
    expect(startingDraft('inv-1')).toMatchObject({ step: 2, invoiceId: 'inv-1' });
  });
});

describe('returnInvoiceCandidates', () => {
  const invoices = [
    anInvoice({ id: 'a', number: 'INV-2026-0001', invoiceDate: '2026-03-01', lines: [{ id: 'l', productId: 'QMH-1', productName: 'Drill', quantity: 1, unitPrice: 1, subtotal: 1, serialUnits: ['SN-77'] }] }),
    anInvoice({ id: 'b', number: 'INV-2026-0002', invoiceDate: '2026-03-04', customerName: 'Harbor Cafe' }),
    anInvoice({ id: 'draft', number: 'INV-2026-0003', status: 'Draft', invoiceDate: '2026-03-09' }),
    anInvoice({ id: 'cancelled', number: 'INV-2026-0004', status: 'Cancelled', invoiceDate: '2026-03-09' }),
  ];
  it.each([
    ['', ['b', 'a']],
    ['  harbor ', ['b']],
    ['sn-77', ['a']],
    ['qmh-1', ['a']],
    ['0003', []],
  ])('%j finds %j', (query, ids) => {
    expect(returnInvoiceCandidates(invoices, query).map((invoice) => invoice.id)).toEqual(ids);
  });
});
