// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { InvoiceRecord } from '../../invoices/index';
import { representativeToWire } from './representativeToWire';
import { representativeFromWire } from './representativeFromWire';
import type { RepresentativeRecord } from './RepresentativeRecord';
import { repReturnFromWire } from './repReturnFromWire';
import { repSaleFromWire } from './repSaleFromWire';

const record: RepresentativeRecord = {
  id: 'r-1',
  name: 'Grace Holm',
  email: null,
  phone: null,
  notes: null,
  role: 'Regional lead',
  is_active: false,
  commission_rate: '2.50',
  monthly_target: 'lots',
  terms: [{ effective_month: '2025-01-01', monthly_target: '40000.00', commission_rate: 2.5 }],
  row_version: 4,
  created_at: '2025-01-10 09:30:00',
  updated_at: '2025-02-01T10:00:00Z',
};

const invoice = (overrides: Partial<InvoiceRecord>): InvoiceRecord => ({ id: 'i-1', invoice_number: 'INV-1', status: 'sent', invoice_date: '2025-05-02', total: '108.00', ...overrides }) as InvoiceRecord;

describe('representative wire mapping', () => {
  it('reads a record: nulls as empty texts, numbers from text, the state, terms and UTC timestamps', () => {
    expect(representativeFromWire(record)).toEqual({
      id: 'r-1',
      name: 'Grace Holm',
      email: '',
      phone: '',
      notes: '',
      role: 'Regional lead',
      status: 'Inactive',
      commissionRate: 2.5,
      monthlyTarget: 0,
      terms: [{ effectiveMonth: '2025-01-01', monthlyTarget: 40000, commissionRate: 2.5 }],
      rowVersion: 4,
      createdAt: '2025-01-10T09:30:00Z',
      updatedAt: '2025-02-01T10:00:00Z',
    });
    expect(representativeFromWire({ ...record, terms: undefined }).terms).toEqual([]);
  });

  it('writes the body trimmed, blanks as null, keys in order, with the month the terms hold from', () => {
    const body = representativeToWire(
      { name: ' Ana ', email: '  ', phone: ' 555 ', notes: '', role: 'Sales Manager', status: 'Active', commissionRate: 3, monthlyTarget: 15000 },
      new Date('2025-03-17T12:00:00'),
    );
    expect(Object.entries(body)).toEqual([
      ['name', 'Ana'],
      ['email', null],
      ['phone', '555'],
      ['notes', null],
      ['role', 'Sales Manager'],
      ['is_active', true],
      ['commission_rate', 3],
      ['monthly_target', 15000],
      ['terms_effective_month', '2025-03-01'],
    ]);
  });

  it.each([
    ['without subtotal: subtotal and net are the total', {}, { subtotal: 108, netTotal: 108 }],
    ['with subtotal and discount: net is their difference', { subtotal: '100.00', discount_amount: '20.00' }, { subtotal: 100, netTotal: 80 }],
    ['a discount above the subtotal: net 0', { subtotal: 10, discount_amount: 30 }, { subtotal: 10, netTotal: 0 }],
  ])('reads a sale %s', (_name, fields, expected) => {
    expect(repSaleFromWire(invoice(fields))).toMatchObject({ total: 108, ...expected });
  });

  it('reads a sale’s status, customer, payments and representative', () => {
    const sale = repSaleFromWire(
      invoice({
        status: 'weird',
        snapshot_customer_name: null,
        representative_id: null,
        payments: [
          { id: 'p1', amount: '10.00', paid_at: null, created_at: '2025-05-03 10:00:00' },
          { id: 'p2', amount: 5, paid_at: '2025-05-04T00:00:00Z' },
        ],
      }),
    );
    expect(sale).toMatchObject({ status: undefined, customerName: 'Walk-in customer', representativeId: '', payments: [{ amount: 10, paidAt: '2025-05-03T10:00:00Z' }, { amount: 5, paidAt: '2025-05-04T00:00:00Z' }] });
    expect(repSaleFromWire(invoice({ status: 'overdue' })).status).toBe('Overdue');
  });

  it.each([
    ['an attributed return', { action_type: 'return', representative_id: 'r-1' }, { id: 'x', representativeId: 'r-1', invoiceId: 'i-1', returnedAt: '2025-05-05T08:00:00Z', amount: 25 }],
    ['an exchange', { action_type: 'exchange', representative_id: 'r-1' }, null],
    ['a return without representative', { action_type: 'return', representative_id: '' }, null],
  ])('maps %s', (_name, fields, expected) => {
    expect(repReturnFromWire({ id: 'x', invoice_id: 'i-1', created_at: '2025-05-05 08:00:00', snapshot_unit_price: '12.50', returned_quantity: 2, ...fields })).toEqual(expected);
  });
});
