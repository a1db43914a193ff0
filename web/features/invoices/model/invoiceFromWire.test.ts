// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Invoice } from './Invoice';
import { invoiceFromWire } from './invoiceFromWire';
import type { InvoiceRecord } from './InvoiceRecord';

const record = (overrides: Partial<InvoiceRecord> = {}): InvoiceRecord => ({
  id: 'i-1',
  invoice_number: 'INV-2026-0001',
  status: 'sent',
  invoice_date: '2026-03-01',
  due_date: '2026-03-31',
  row_version: 3,
  created_at: '2026-03-01 09:30:00',
  updated_at: '2026-03-02T10:00:00Z',
  ...overrides,
});

describe('invoiceFromWire', () => {
  it.each<{ title: string; record: InvoiceRecord; read: Partial<Invoice> }>([
    { title: 'money as text and null', record: record({ subtotal: '120.50', tax: null, total: '120.5', amount_paid: 'n/a' }), read: { subtotal: 120.5, tax: 0, total: 120.5, amountPaid: 0 } },
    { title: 'the delivery fee is the extra costs', record: record({ delivery_fee: '15.00' }), read: { extraCosts: 15 } },
    {
      title: 'absent snapshots and texts',
      record: record(),
      read: { customerName: 'Walk-in customer', customerEmail: '', customerPhone: '', customerAddress: '', paymentTerms: '', notes: '', representativeId: null, warrantyYears: null, lines: [], payments: [] },
    },
    { title: 'an empty customer name', record: record({ snapshot_customer_name: '' }), read: { customerName: 'Walk-in customer' } },
    { title: 'zone-less timestamps are UTC', record: record({ sent_at: '2025-03-04 10:15:00', emailed_at: '2025-03-04T10:15:00.250' }), read: { sentAt: '2025-03-04T10:15:00Z', emailedAt: '2025-03-04T10:15:00.250Z', createdAt: '2026-03-01T09:30:00Z' } },
    { title: 'timestamps with a zone pass unchanged; absent ones are null', record: record({ paid_at: '2026-03-05' }), read: { updatedAt: '2026-03-02T10:00:00Z', paidAt: '2026-03-05', emailAttemptedAt: null } },
    { title: 'e-mail outcome', record: record({ email_status: 'failed', email_error: 'not_configured' }), read: { emailStatus: 'failed', emailError: 'not_configured' } },
    { title: 'an unknown e-mail reason reads as a provider error', record: record({ email_status: 'failed', email_error: 'smtp_down' }), read: { emailError: 'provider_error' } },
    { title: 'the customer link', record: record({ customer_id: 'c-9', representative_id: 'r-2' }), read: { customerId: 'c-9', representativeId: 'r-2' } },
  ])('$title', ({ record, read }) => {
    expect(invoiceFromWire(record)).toMatchObject(read);
  });

  it.each([
    ['draft', 'Draft'],
    ['sent', 'Sent'],
    ['paid', 'Paid'],
    ['overdue', 'Overdue'],
    ['cancelled', 'Cancelled'],
  ])('reads the wire status %s as %s', (wire, status) => {
    expect(invoiceFromWire(record({ status: wire })).status).toBe(status);
  });

  it('has no customer id key without a link', () => {
    expect('customerId' in invoiceFromWire(record({ customer_id: null }))).toBe(false);
  });

  it('reads lines and payments, a payment without its date taking the time it was made', () => {
    const invoice = invoiceFromWire(
      record({
        line_items: [
          { id: 'l1', tenant_inventory_id: 'p-1', snapshot_product_name: 'Drill', quantity: 2, unit_price: '19.99', subtotal: '39.98', serial_units: ['SN-1'] },
          { id: 'l2', tenant_inventory_id: null, snapshot_product_name: 'Setup', quantity: 1, unit_price: 25, subtotal: null, serial_units: null },
        ],
        payments: [
          { id: 'p1', amount: '10.00', paid_at: null, created_at: '2025-03-04 10:15:00', method: null, note: null, created_by: null },
          { id: 'p2', amount: 5, paid_at: '2026-03-02', method: 'Cash', note: 'Deposit', created_by: 'Olivia Owner' },
        ],
      }),
    );
    expect(invoice.lines).toEqual([
      { id: 'l1', productId: 'p-1', productName: 'Drill', quantity: 2, unitPrice: 19.99, subtotal: 39.98, serialUnits: ['SN-1'] },
      { id: 'l2', productId: '', productName: 'Setup', quantity: 1, unitPrice: 25, subtotal: 0, serialUnits: [] },
    ]);
    expect(invoice.payments).toEqual([
      { id: 'p1', amount: 10, paidAt: '2025-03-04T10:15:00Z', method: '', note: '', createdBy: '' },
      { id: 'p2', amount: 5, paidAt: '2026-03-02', method: 'Cash', note: 'Deposit', createdBy: 'Olivia Owner' },
    ]);
  });
});
