// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { anInvoice } from '../testing/anInvoice';
import { formatSerialLine } from './formatSerialLine';
import { invoiceStatusLabel, paymentMethodLabel, paymentTermsLabel } from './invoiceLabels';
import { INVOICE_PERIOD_OPTIONS } from './invoiceOptions';
import { invoiceText } from './invoiceText';
import { isRevenueRow } from './isRevenueRow';
import { toDashboardInvoice } from './toDashboardInvoice';

afterEach(() => setModuleLanguage('en'));

describe('labels', () => {
  it.each<{ language: 'en' | 'es'; text: string; terms: string; method: string; status: string }>([
    { language: 'en', text: 'Payment plan: 6 monthly installments', terms: 'Payment plan: 6 monthly installments', method: 'Bank transfer', status: 'Overdue' },
    { language: 'es', text: 'Payment plan: 6 monthly installments', terms: 'Plan de pagos mensual: 6 cuotas', method: 'Transferencia bancaria', status: 'Vencida' },
    { language: 'es', text: 'Payment plan: 1 weekly installments', terms: 'Plan de pagos semanal: 1 cuota', method: 'Transferencia bancaria', status: 'Vencida' },
  ])('$language: $text', ({ language, text, terms, method, status }) => {
    setModuleLanguage(language);
    expect(paymentTermsLabel(text)).toBe(terms);
    expect(paymentMethodLabel('Bank transfer')).toBe(method);
    expect(invoiceStatusLabel('Overdue')).toBe(status);
  });

  it.each([
    ['', '—'],
    ['   ', '—'],
    ['Net 30', 'Pago a 30 días'],
    [' Net 15 ', 'Pago a 15 días'],
    ['Due on receipt', 'Pago al recibir'],
    ['Net 30 days', 'Net 30 days'],
    ['net 30', 'net 30'],
    [' Credit Card ', 'Tarjeta de crédito'],
    // Only the stored casing is a plan; anything else is shown as written.
    ['payment plan: 6 monthly installments', 'payment plan: 6 monthly installments'],
  ])('terms "%s" in Spanish', (text, label) => {
    setModuleLanguage('es');
    expect(paymentTermsLabel(text)).toBe(label);
  });

  it('shows an unknown method as stored', () => {
    expect(paymentMethodLabel('Store credit')).toBe('Store credit');
  });

  it('reads option labels in the language of the moment', () => {
    setModuleLanguage('es');
    expect(INVOICE_PERIOD_OPTIONS.map((option) => invoiceText(option.labelKey))).toEqual(['Todo el tiempo', 'Este mes', 'Últimos 30 días', 'Este trimestre', 'Este año']);
  });
});

describe('the dashboard row', () => {
  const NOW = new Date(2026, 2, 15, 12, 0);

  it.each([
    ['a pending invoice counts as sent revenue', anInvoice({ total: 118, tax: 18 }), 'Sent', 'Pending Dispatch', 100, true],
    ['overdue', anInvoice({ dueDate: '2026-03-01' }), 'Overdue', 'Pending Dispatch', 100, true],
    ['paid is fulfilled', anInvoice({ status: 'Paid', balanceDue: 0 }), 'Paid', 'Fulfilled', 100, true],
    ['a draft is no sale', anInvoice({ status: 'Draft' }), 'Draft', 'Pending Dispatch', 100, false],
    ['cancelled is no sale', anInvoice({ status: 'Cancelled', balanceDue: 0 }), 'Cancelled', 'Pending Dispatch', 100, false],
    ['revenue never below 0', anInvoice({ total: 5, tax: 8 }), 'Sent', 'Pending Dispatch', 0, true],
  ] as const)('%s', (_title, invoice, financialStatus, fulfillmentStatus, revenue, counts) => {
    const row = toDashboardInvoice(invoice, NOW);
    expect(row).toMatchObject({ financialStatus, fulfillmentStatus, revenue, warehouse: 'Central', inventoryType: 'General', unitCost: 0 });
    expect(isRevenueRow(row)).toBe(counts);
  });
});

describe('formatSerialLine', () => {
  it.each<[string[] | undefined, string]>([
    [['SN-1', 'SN-2'], 'S/N SN-1, SN-2'],
    [['SN-1'], 'S/N SN-1'],
    [[], ''],
    [undefined, ''],
  ])('%j → %j', (serials, expected) => {
    expect(formatSerialLine(serials)).toBe(expected);
  });
});
