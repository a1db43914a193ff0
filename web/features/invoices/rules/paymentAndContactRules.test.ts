// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { anInvoice } from '../testing/anInvoice';
import { applyContactUpdates } from './applyContactUpdates';
import type { CustomerContact } from './ContactUpdate';
import { invoiceContactUpdates } from './invoiceContactUpdates';
import { validatePayment, type PaymentErrors } from './validatePayment';

const NOW = new Date(2026, 2, 15, 12, 0);

afterEach(() => setModuleLanguage('en'));

describe('validatePayment', () => {
  const invoice = anInvoice({ balanceDue: 100 });

  it.each<{ title: string; amount: number; paidAt: string; errors: PaymentErrors }>([
    { title: 'the whole balance today', amount: 100, paidAt: '2026-03-15', errors: {} },
    { title: 'the balance and 0.004', amount: 100.004, paidAt: '2026-03-15', errors: {} },
    { title: 'a cent above the balance', amount: 100.01, paidAt: '2026-03-15', errors: { amount: 'The balance due is 100.00; the payment can’t exceed it.' } },
    { title: 'nothing, with a valid date: only the amount', amount: 0, paidAt: '2026-03-01', errors: { amount: 'Enter an amount greater than 0.' } },
    { title: 'not a number', amount: Number.NaN, paidAt: '2026-03-01', errors: { amount: 'Enter an amount greater than 0.' } },
    { title: 'a negative amount without a date', amount: -5, paidAt: '', errors: { amount: 'Enter an amount greater than 0.', paidAt: 'Choose the payment date.' } },
    { title: 'tomorrow', amount: 10, paidAt: '2026-03-16', errors: { paidAt: 'The payment date can’t be in the future.' } },
  ])('$title', ({ amount, paidAt, errors }) => {
    expect(validatePayment({ amount, paidAt }, invoice, NOW)).toEqual(errors);
  });

  it('names the amount first, as the service reports it', () => {
    expect(Object.keys(validatePayment({ amount: 0, paidAt: '' }, invoice, NOW))).toEqual(['amount', 'paidAt']);
  });

  it('writes the balance with two decimals in Spanish', () => {
    setModuleLanguage('es');
    expect(validatePayment({ amount: 200, paidAt: '2026-03-15' }, anInvoice({ balanceDue: 99.5 }), NOW).amount).toBe('El saldo pendiente es 99.50; el pago no puede superarlo.');
  });
});

describe('contact updates', () => {
  const invoice = anInvoice({ customerId: 'c-1', customerName: ' Cibao Builders ', customerPhone: '(809) 555-0142', customerAddress: '' });
  const customer = (overrides: Partial<CustomerContact> = {}): CustomerContact => ({
    id: 'c-1',
    name: 'Cibao Builders',
    email: 'orders@cibaobuilders.example',
    phone: '(809) 555-0142',
    address: '',
    location: '',
    ...overrides,
  });

  it.each<{ title: string; customer: CustomerContact | null; updates: Array<[string, string, string]> }>([
    { title: 'nothing changed (blanks ignored)', customer: customer(), updates: [] },
    { title: 'another customer record', customer: customer({ id: 'c-2', name: 'Someone else' }), updates: [] },
    { title: 'no customer record', customer: null, updates: [] },
    { title: 'a cleared phone is not reported', customer: customer({ phone: '  ' }), updates: [] },
    {
      title: 'new name and e-mail, in field order',
      customer: customer({ email: 'ap@cibao.example', name: 'Cibao Builders Group' }),
      updates: [
        ['customerName', 'Cibao Builders', 'Cibao Builders Group'],
        ['customerEmail', 'orders@cibaobuilders.example', 'ap@cibao.example'],
      ],
    },
    { title: 'the city stands in for an empty address', customer: customer({ location: 'Santiago' }), updates: [['customerAddress', '', 'Santiago']] },
    { title: 'an address wins over the city', customer: customer({ address: '1 Main St', location: 'Santiago' }), updates: [['customerAddress', '', '1 Main St']] },
  ])('$title', ({ customer, updates }) => {
    expect(invoiceContactUpdates(invoice, customer).map((u) => [u.field, u.from, u.to])).toEqual(updates);
  });

  it('labels the fields in the current language', () => {
    setModuleLanguage('es');
    expect(invoiceContactUpdates(invoice, customer({ phone: '1', location: 'Santiago' })).map((u) => u.label)).toEqual(['Teléfono', 'Dirección']);
  });

  it('applies updates as a contact-only change that keeps the rest and the version', () => {
    const base = anInvoice({ customerId: 'c-1', notes: 'Gate code 12', paymentTerms: 'Net 30', representativeId: 'rep-1', rowVersion: 7 });
    const change = applyContactUpdates(base, invoiceContactUpdates(base, customer({ name: 'Cibao Builders Group', phone: '(809) 555-0000' })));
    expect(change).toEqual({
      customerName: 'Cibao Builders Group',
      customerEmail: base.customerEmail,
      customerPhone: '(809) 555-0000',
      customerAddress: base.customerAddress,
      dueDate: base.dueDate,
      paymentTerms: 'Net 30',
      notes: 'Gate code 12',
      representativeId: 'rep-1',
      rowVersion: 7,
    });
  });
});
