// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { anInvoice } from '../../invoices/testing';
import { aNewWaiverInput } from '../testing/aNewWaiverInput';
import { aWaiver } from '../testing/aWaiver';
import { waiverHistory } from '../section/waiverHistory';
import { prefillFromInvoice } from './prefillFromInvoice';
import { validateSignature, type SignatureFormValues } from './validateSignature';
import { validateWaiverForm } from './validateWaiverForm';
import { WIZARD_INVOICE_LIMIT, wizardInvoices } from './wizardInvoices';

afterEach(() => setModuleLanguage('en'));

const input = aNewWaiverInput;

describe('validateWaiverForm', () => {
  it.each([
    { email: 'abc', errors: { customerEmail: 'That email doesn’t look right.' } },
    { email: '', errors: {} },
    { email: ' ana@example.com ', errors: {} },
    { email: 'ana@example', errors: { customerEmail: 'That email doesn’t look right.' } },
  ])('e-mail "$email"', ({ email, errors }) => {
    expect(validateWaiverForm(input({ customerEmail: email }))).toEqual(errors);
  });

  it('keeps the waiver’s own checks first', () => {
    expect(Object.keys(validateWaiverForm(input({ customerName: '', customerEmail: 'x' })))).toEqual(['customerName', 'customerEmail']);
  });
});

describe('validateSignature', () => {
  const values = (overrides: Partial<SignatureFormValues>): SignatureFormValues => ({ signerName: 'Ana', method: 'On screen', hasInk: true, agreed: true, ...overrides });
  it.each<{ title: string; values: Partial<SignatureFormValues>; errors: Record<string, string> }>([
    { title: 'a complete on-screen signature', values: {}, errors: {} },
    {
      title: 'nothing done on screen',
      values: { signerName: ' ', hasInk: false, agreed: false },
      errors: { signerName: 'Enter the signer’s name.', signature: 'Ask the customer to sign in the box.', agreed: 'Confirm the customer read and agreed to the waiver.' },
    },
    { title: 'paper needs no ink', values: { method: 'Paper', hasInk: false }, errors: {} },
    { title: 'paper unticked', values: { method: 'Paper', hasInk: false, agreed: false }, errors: { agreed: 'Confirm the paper copy was signed.' } },
  ])('$title', ({ values: overrides, errors }) => {
    expect(validateSignature(values(overrides))).toEqual(errors);
  });
});

describe('prefillFromInvoice', () => {
  it.each([
    { title: 'an invoice’s customer', invoice: anInvoice(), fields: { customerName: 'Cibao Builders Group', customerPhone: '(809) 555-0142', customerEmail: 'orders@cibaobuilders.example', address: '44 Calle Duarte, Santo Domingo' } },
    { title: 'a walk-in sale leaves the name empty', invoice: anInvoice({ customerName: 'Walk-in customer', customerEmail: '', customerPhone: '', customerAddress: '' }), fields: { customerName: '', customerPhone: '', customerEmail: '', address: '' } },
    { title: 'no invoice', invoice: null, fields: { customerName: '', customerPhone: '', customerEmail: '', address: '' } },
  ])('$title', ({ invoice, fields }) => {
    expect(prefillFromInvoice(invoice)).toEqual(fields);
  });
});

describe('wizardInvoices', () => {
  const twelve = Array.from({ length: 12 }, (_, i) =>
    anInvoice({
      id: `inv-${i}`,
      number: `INV-2026-${String(i).padStart(4, '0')}`,
      invoiceDate: `2026-03-${String(i + 1).padStart(2, '0')}`,
      status: i === 11 ? 'Cancelled' : 'Sent',
      lines: i === 4 ? [{ id: 'l', productId: 'x', productName: 'Hydraulic Floor Jack', quantity: 1, unitPrice: 1, subtotal: 1, serialUnits: [] }] : [],
    }),
  );
  it('lists all but cancelled invoices newest first, more than the seven shown', () => {
    const listed = wizardInvoices(twelve, '');
    expect(listed).toHaveLength(11);
    expect(listed[0].id).toBe('inv-10');
    expect(listed.length).toBeGreaterThan(WIZARD_INVOICE_LIMIT);
  });
  it('finds the invoices that sold a product', () => {
    expect(wizardInvoices(twelve, 'floor JACK').map((invoice) => invoice.id)).toEqual(['inv-4']);
  });
});

describe('waiverHistory', () => {
  it.each([
    { title: 'a pending waiver', waiver: aWaiver({ createdBy: 'Sam Staff' }), entries: [['Created', 'Sam Staff', undefined, 'created']] },
    {
      title: 'signed on paper, then voided: newest first',
      waiver: aWaiver({ status: 'Voided', signedAt: '2026-03-06T10:00:00Z', signatureMethod: 'Paper', signerName: 'Ana', voidReason: 'Wrong customer', updatedAt: '2026-03-07T10:00:00Z', createdBy: '' }),
      entries: [
        ['Voided', undefined, 'Wrong customer', 'voided'],
        ['Signed on paper', 'Ana', undefined, 'signed'],
        ['Created', undefined, undefined, 'created'],
      ],
    },
  ])('$title', ({ waiver, entries }) => {
    expect(waiverHistory(waiver).map((entry) => [entry.label, entry.by, entry.note, entry.tone])).toEqual(entries);
  });
});
